// The app icon, drawn rather than shipped: three lanes running into the distance under a dusk sky,
// and the runner as a gold disc in the middle lane. Full bleed, with everything that matters inside
// the central circle a maskable icon keeps.
import { deflateSync } from 'node:zlib';

const sky = [[42, 45, 107], [110, 74, 140]];
const road = [74, 79, 149];
const line = [220, 224, 255];
const gold = [248, 198, 48];

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);

// The colour at (u, v), both 0..1 from the top left.
function colourAt(u, v) {
  const horizon = 0.25, near = 0.92;
  const depth = (v - horizon) / (near - horizon);
  if (depth >= 0 && depth <= 1) {
    const half = 0.07 + 0.27 * depth;
    const across = (u - 0.5) / half;
    if (Math.abs(across) <= 1) {
      const runner = Math.hypot(u - 0.5, v - 0.66) <= 0.12;
      if (runner) return gold;
      const divider = Math.min(Math.abs(across - 1 / 3), Math.abs(across + 1 / 3)) * half;
      return divider < 0.006 + 0.006 * depth ? line : road;
    }
  }
  return mix(sky[0], sky[1], v);
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// An RGB PNG of the icon at size × size pixels, each pixel the mean of 4 × 4 samples.
export function iconPng(size) {
  const samples = 4;
  const rows = Buffer.alloc(size * (1 + 3 * size));
  for (let y = 0; y < size; y++) {
    const row = y * (1 + 3 * size);
    for (let x = 0; x < size; x++) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < samples; sy++) {
        for (let sx = 0; sx < samples; sx++) {
          const c = colourAt((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size);
          for (let i = 0; i < 3; i++) sum[i] += c[i];
        }
      }
      for (let i = 0; i < 3; i++) rows[row + 1 + 3 * x + i] = Math.round(sum[i] / (samples * samples));
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8-bit RGB, no interlace
  const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
