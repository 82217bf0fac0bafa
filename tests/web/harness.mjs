// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: the page's folder served on the loopback (scripts/serve-web), a
// browser page opened on it up to the window's first frame, where the program's own table places
// a control, what the window's boxes and mode buttons hold as the page shows them to a screen
// reader, and screenshots held against reference images. Set by the test's CMake: NUPURA_SITE
// (the page's folder), NUPURA_SERVE (scripts/serve-web), NUPURA_CONTROL_PLACES (the table's
// places), NUPURA_WEB_REFERENCE (the reference images), NUPURA_WEB_OUT (where a failed
// comparison leaves its shot). NUPURA_WRITE_REFERENCE=1 writes the reference images anew.

import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before} from 'node:test';
import zlib from 'node:zlib';

import {Browser, withTimeout} from './cdp.mjs';

export const site = process.env.NUPURA_SITE;
const out = process.env.NUPURA_WEB_OUT ?? '.';

// Starts the server on a free port of 127.0.0.1 for `folder`; resolves with {url, stop}.
export async function serve(folder = site) {
  const child = spawn(process.env.NUPURA_SERVE, ['--port', '0', folder],
    {stdio: ['ignore', 'pipe', 'inherit']});
  const url = await withTimeout(new Promise((resolve, reject) => {
    child.stdout.once('data', (data) => resolve(data.toString().trim()));
    child.once('exit', (code) => reject(new Error(`serve-web exited with ${code}`)));
  }), 10000, 'serve-web to listen');
  const exited = new Promise((resolve) => child.once('exit', resolve));
  return {url, stop: async () => { child.kill('SIGTERM'); await exited; }};
}

export async function launch() {
  return Browser.launch();
}

// The page's server and a browser for every test of a file, started before its first test and
// ended after its last: an object whose `server` and `browser` are theirs once started.
export function servedAndLaunched() {
  const session = {server: undefined, browser: undefined};
  before(async () => {
    session.server = await serve();
    session.browser = await launch();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.stop();
  });
  return session;
}

// A new page of `browser` at `width` × `height` CSS pixels (and `ratio` device pixels to one),
// opened on `url` up to the window's first frame.
export async function openPage(browser, url, {width = 480, height = 396, ratio = 1, touch = false} = {}) {
  const page = await browser.newPage();
  await page.setViewport(width, height, ratio);
  if (touch)
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
  await page.goto(url);
  await page.waitForConsole('nupura: first frame', 30000);
  await settled(page);
  return page;
}

// Where the program's own table places each control in a page of that size: {NAME: {x, y, w, h}}.
const placesCache = new Map();
export function places(width, height) {
  const size = `${width}x${height}`;
  if (!placesCache.has(size)) {
    const text = execFileSync('node', [process.env.NUPURA_CONTROL_PLACES, size], {encoding: 'utf8'});
    const table = {};
    for (const line of text.trim().split('\n')) {
      const [name, x, y, w, h] = line.split(' ');
      table[name] = {x: Number(x), y: Number(y), w: Number(w), h: Number(h)};
    }
    placesCache.set(size, table);
  }
  return placesCache.get(size);
}
export function centre(rect) {
  return [rect.x + rect.w / 2, rect.y + rect.h / 2];
}

// Waits until the window has drawn what the last input asked for: two animation frames of the
// page, then the program's idle turn (the event loop runs between frames).
export async function settled(page) {
  await page.evaluate(`new Promise((resolve) => requestAnimationFrame(() =>
    requestAnimationFrame(() => setTimeout(resolve, 50))))`);
}

// The window as the page shows it to a screen reader, in the form the desktop's window tests
// write it: "Text1=8 Text2=1 Text3=() Text4=1 on=Option1", a hidden box's text in brackets.
export async function drillState(page) {
  return page.evaluate(`(() => {
    const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
    if (!root)
      return 'no views for a screen reader';
    const element = (name) => root.getElementById('QApplication.ui::Form1.' + name);
    const boxes = ['Text1', 'Text2', 'Text3', 'Text4'].map((name) => {
      const box = element(name);
      return box.ariaHidden === 'true' ? name + '=(' + box.value + ')' : name + '=' + box.value;
    });
    const on = [...root.querySelectorAll('input[type=radio]')].filter((r) => r.checked)
      .map((r) => r.id.replace(/.*\\./, ''));
    return boxes.join(' ') + ' on=' + on.join(',');
  })()`);
}

// Waits until the state reads `wanted`, within `ms`; fails with the last state read.
export async function expectState(page, wanted, what, ms = 5000) {
  const until = Date.now() + ms;
  let state;
  while ((state = await drillState(page)) !== wanted && Date.now() < until)
    await new Promise((resolve) => setTimeout(resolve, 50));
  assert.equal(state, wanted, what);
}

// The decoded pixels of a PNG of 8-bit RGB or RGBA: {width, height, rgba}.
export function decodePng(png) {
  assert.equal(png.readUInt32BE(0), 0x89504e47, 'a PNG');
  let offset = 8;
  let width = 0, height = 0, type = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const kind = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      assert.ok(body[8] === 8 && (type === 2 || type === 6) && body[12] === 0,
        'an 8-bit RGB or RGBA PNG, not interlaced');
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const channels = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = value & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let n = 0; n < width * height; ++n) {
    for (let c = 0; c < 3; ++c)
      rgba[n * 4 + c] = pixels[n * channels + c];
    rgba[n * 4 + 3] = channels === 4 ? pixels[n * channels + 3] : 255;
  }
  return {width, height, rgba};
}

// The pixels in which two decoded images differ (all of them when their sizes differ).
function differingPixels(want, got) {
  if (want.width !== got.width || want.height !== got.height)
    return Math.max(want.width * want.height, got.width * got.height);
  let differing = 0;
  for (let n = 0; n < want.rgba.length; n += 4) {
    if (want.rgba.readUInt32BE(n) !== got.rgba.readUInt32BE(n))
      ++differing;
  }
  return differing;
}

// Holds a screenshot of the page against the reference image `name`.png, pixel for pixel. The
// focused box's text cursor blinks (on and off for half a second each): shots are taken a
// quarter of a second apart over two seconds, and one of them must match. The closest shot that
// differs is left in NUPURA_WEB_OUT for a look.
export async function expectShot(page, name) {
  const reference = path.join(process.env.NUPURA_WEB_REFERENCE, `${name}.png`);
  if (process.env.NUPURA_WRITE_REFERENCE === '1') {
    fs.writeFileSync(reference, await page.screenshot());
    return;
  }
  assert.ok(fs.existsSync(reference), `a reference image ${reference}`);
  const want = decodePng(fs.readFileSync(reference));
  let closest;
  for (let shot = 0; shot < 8; ++shot) {
    if (shot > 0)
      await new Promise((resolve) => setTimeout(resolve, 250));
    const png = await page.screenshot();
    const got = decodePng(png);
    const differing = differingPixels(want, got);
    if (differing === 0)
      return;
    if (!closest || differing < closest.differing)
      closest = {png, got, differing};
  }
  fs.mkdirSync(out, {recursive: true});
  fs.writeFileSync(path.join(out, `${name}.png`), closest.png);
  assert.deepEqual([closest.got.width, closest.got.height], [want.width, want.height],
    `${name}: the shot's size`);
  assert.equal(closest.differing, 0,
    `${name}: pixels that differ from ${reference} (the closest shot: ${out}/${name}.png)`);
}

// No error in the page's console, nor an uncaught exception.
export function expectNoErrors(page) {
  assert.deepEqual(page.errors(), [], 'errors in the console');
}

// The desktop window test's steps of a drill (tests/ui/tst_form1_drill.cpp, its rows named
// `name`): [[what, state after it]], so that the page is held to the same questions for the same
// clicks as the desktop program.
export function desktopDrill(name) {
  const source = fs.readFileSync(new URL('../ui/tst_form1_drill.cpp', import.meta.url), 'utf8');
  const start = source.indexOf(`{"${name}",`);
  assert.ok(start >= 0, `the desktop drill "${name}"`);
  const block = source.slice(start, source.indexOf('}});', start));
  const steps = [...block.matchAll(/\{u"([^"]+)"_s, u"([^"]+)"_s\}/g)].map((m) => [m[1], m[2]]);
  assert.ok(steps.length > 3, `steps in the desktop drill "${name}"`);
  return steps;
}

// Types digits as keys pressed one after another, into whatever has the focus.
export async function typeDigits(page, digits) {
  for (const ch of digits)
    await page.press({key: ch, code: `Digit${ch}`, keyCode: ch.charCodeAt(0), text: ch});
}

// Carries out one desktop step in a page of `width` × `height`: a click (or a tap) on a control,
// or "type X": a click into Text1, all of it selected (Ctrl+A) and X typed over it.
export async function doStep(page, step, width, height, {tap = false} = {}) {
  const typed = step.match(/^type (.+)$/);
  if (typed) {
    await page.click(...centre(places(width, height).Text1));
    await page.press({key: 'a', code: 'KeyA', keyCode: 65, modifiers: 2});
    await typeDigits(page, typed[1]);
  } else {
    const [x, y] = centre(places(width, height)[step]);
    if (tap)
      await page.tap(x, y);
    else
      await page.click(x, y);
  }
  await settled(page);
}
