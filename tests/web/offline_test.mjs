// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page opens with no network once it has been opened (its service worker keeps its files),
// can be installed (its manifest), and says in Japanese on the page when its program cannot load.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as web from './harness.mjs';

let browser;
before(async () => {
  browser = await web.launch();
});
after(async () => {
  await browser?.close();
});

test('opened once, the page opens again with its server gone', {timeout: 90000}, async () => {
  const server = await web.serve();
  let page;
  try {
    page = await web.openPage(browser, server.url);
    // Kept once the service worker has installed (kept the files) and is in charge of the page.
    await page.waitFor('navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)',
      30000);
  } finally {
    await server.stop();
  }
  page.console.length = 0;
  await page.reload();
  await page.waitForConsole('nupura: first frame', 30000);
  await web.settled(page);
  await web.expectState(page, 'Text1= Text2= Text3=() Text4= on=Option1', 'offline start-up');
  await web.doStep(page, 'Option17', 480, 396);
  await web.doStep(page, 'Command1', 480, 396);
  await web.expectState(page, 'Text1=1 Text2=3 Text3=4 Text4=1 on=Option17', 'offline, 問題１');
  web.expectNoErrors(page);
});

test('the manifest names the page, its icons and a window of its own', {timeout: 60000}, async () => {
  const server = await web.serve();
  try {
    const page = await web.openPage(browser, server.url);
    const {url, errors, data} = await page.send('Page.getAppManifest');
    assert.ok(url.endsWith('/manifest.webmanifest'), url);
    assert.deepEqual(errors, [], 'manifest errors');
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'ぬぷら練習');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.lang, 'ja');
    for (const icon of manifest.icons) {
      const status = await page.evaluate(`fetch(${JSON.stringify(icon.src)}).then((r) => r.status)`);
      assert.equal(status, 200, icon.src);
    }
    assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'), 'a 512 px icon');
  } finally {
    await server.stop();
  }
});

test('a program that cannot load is told in Japanese on the page', {timeout: 60000}, async () => {
  // The page's folder without its program.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nupura-site-'));
  for (const name of fs.readdirSync(web.site)) {
    if (!name.startsWith('nupura.wasm') && !name.startsWith('service-worker.js'))
      fs.symlinkSync(path.join(web.site, name), path.join(folder, name));
  }
  const server = await web.serve(folder);
  try {
    const page = await browser.newPage();
    await page.setViewport(480, 396);
    await page.goto(server.url);
    const message = await page.waitFor(`(() => {
      const status = document.getElementById('status');
      return !status.hidden && status.textContent.startsWith('ぬぷら練習を') && status.textContent;
    })()`, 30000);
    assert.match(message, /^ぬぷら練習を読み込めませんでした。ネットワークにつながっていることを/);
    assert.equal(await page.evaluate('getComputedStyle(document.getElementById("status")).display'), 'flex');
  } finally {
    await server.stop();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});
