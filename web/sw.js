// Keeps the build for offline play: the build's files come from this worker's cache first. Every
// build writes a worker with its own hash, so a new build installs beside the old one, takes over
// at once and removes the caches of older builds.
const CACHE = 'lanedash-@LANEDASH_BUILD@';
const FILES = @LANEDASH_FILES@;
const scope = new URL('./', self.location).pathname;
const kept = new Set(FILES.map((file) => scope + file));

self.addEventListener('install', (event) => {
  // Asked past the HTTP cache, so the cache holds this build's files and not an older one's.
  const requests = FILES.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const old = caches.keys().then((keys) => keys.filter((key) => key.startsWith('lanedash-') && key !== CACHE));
  event.waitUntil(old.then((keys) => Promise.all(keys.map((key) => caches.delete(key)))).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page under any query (a developer switch, say) is the one page.
  const path = url.pathname === scope ? scope + 'index.html' : url.pathname;
  if (!kept.has(path)) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(path)).then((hit) => hit || fetch(event.request)));
});
