// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's files, so that the page opens with no network once it has been opened. The
// files are kept under a name of this version of the page; the first visit after a new version
// is on the server keeps the new files, and drops the old ones once it is in charge.
'use strict';

const kept = 'nupura-@NUPURA_SITE_VERSION@';
const files = [
  './',
@NUPURA_SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kept).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('nupura-') && name !== kept)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept copy when there is one (the page itself for any address of the page's folder), else
// the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  event.respondWith(caches.open(kept).then(async (cache) => {
    const copy = await cache.match(request, {ignoreSearch: true}) ??
      (request.mode === 'navigate' ? await cache.match('./') : undefined);
    return copy ?? fetch(request);
  }));
});
