// A web portal's upload: build/package-HOST.zip with the page built for that portal, the game (in
// parts where it is as large as the portals' limit on a file, 512 KiB), the manifest and icons, the
// offline worker and the page's policy header for a site of one's own, and a short README of what
// to set on the portal. Any other file the portals would refuse stops the package.
//   node web/package.mjs BUILD_DIR HOST [H5ADS_CLIENT]
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { policyHeader, splitWasm, writePage, writeWorker } from './make_page.mjs';

const source = dirname(fileURLToPath(import.meta.url));
const [dir, host, client = ''] = process.argv.slice(2);
const limit = 512 * 1024;

// What each portal's upload page asks for, as its developer documentation describes it.
const settings = {
  none: `lanedash for a site of its own: copy these files to one folder of any static web host (see the
README's deploy section for the headers; content-security-policy.txt is the policy's). The offline
worker sw.js plays the game without a network once it has started, on HTTPS or localhost.`,
  h5ads: `lanedash with Google's H5 Games Ads (the Ad Placement API), for a site of your own: copy these
files to one folder of your web host, as for a plain site, with the header of
content-security-policy.txt. index.html loads adsbygoogle.js from its published address
${client ? `for the publisher id ${client}` : 'in test mode (build with H5ADS_CLIENT=ca-pub-... for real ads)'}.
Ads: rewarded (adBreak "reward") for the game's ad buttons, interstitials (adBreak "next") at the
game-over panel. The offline worker sw.js is included.`,
  playables: `lanedash for YouTube Playables: upload this zip's files (index.html at the root) as the game's
bundle. index.html loads the Playables SDK first, before any of the game's code. Orientation: any
(the game never locks it). No service worker, no Quit or Website button, no link out of the game.
Saves: the whole profile as one JSON text through saveData (kept under 500 KiB: a larger save leaves
the kept daily recording out). Ads: requestRewardedAd for the ad buttons, requestInterstitialAd at the
game-over panel. The language comes from getLanguage; the best score goes to sendScore.`,
  crazygames: `lanedash for CrazyGames: upload this zip as an HTML5 game (index.html at the root). index.html
loads the CrazyGames SDK v3. No service worker, no Website button. Saves: the profile as one JSON text
in SDK.data (at most 1 MiB). Ads: requestAd "rewarded" for the ad buttons and "midgame" at the
game-over panel; the SDK's mute setting mutes the game. Loading, gameplay start and stop are reported.`,
  poki: `lanedash for Poki: upload this zip in Poki for Developers as an HTML5 game (index.html at the
root). index.html loads the Poki SDK v2. No service worker, no Website button. The profile stays in
the browser's local storage (a page that may keep none plays on, and says so). Ads: rewardedBreak
for the ad buttons, commercialBreak at the game-over panel; loading finished and gameplay start and
stop are reported.`,
};

if (!settings[host]) {
  console.error(`web/package.mjs: no host "${host}" (one of ${Object.keys(settings).join(', ')})`);
  process.exit(2);
}
const bridge = readFileSync(join(source, 'host.js'), 'utf8');
const worker = host === 'none' || new RegExp(`\\n    ${host}: \\{[^\\n]*worker: true`).test(bridge);
const out = resolve(dir, '..', `package-${host}`);
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const parts = splitWasm(dir, out, limit);
const page = writePage(source, dir, host, client, parts);
writeFileSync(join(out, 'index.html'), page);
const files = ['index.html', ...parts, 'lanedash.webmanifest', 'icon-192.png', 'icon-512.png'];
for (const file of files.slice(1 + parts.length)) copyFileSync(join(dir, file), join(out, file));
// A site of one's own (none, h5ads) keeps a worker and sends the page's policy as a header.
if (worker) {
  writeWorker(source, out, [...files]);
  writeFileSync(join(out, 'content-security-policy.txt'), policyHeader(page) + '\n');
  files.push('sw.js', 'content-security-policy.txt');
}
writeFileSync(join(out, 'README.txt'), settings[host] + '\n');
files.push('README.txt');

let refused = false;
for (const file of files) {
  const size = statSync(join(out, file)).size;
  console.log(`  ${file.padEnd(28)} ${String(size).padStart(8)} bytes`);
  if (size >= limit) {
    console.error(`web/package.mjs: ${file} is ${size} bytes; the portals take files under ${limit}`);
    refused = true;
  }
}
if (refused) process.exit(1);
const zip = resolve(out, '..', `package-${host}.zip`);
rmSync(zip, { force: true });
execFileSync('python3', ['-m', 'zipfile', '-c', zip, ...files], { cwd: out });
console.log(`${zip}: ${statSync(zip).size} bytes`);
