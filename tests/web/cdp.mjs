// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small client of Chromium's DevTools protocol for the page's tests: starts a headless Chromium
// with a fresh profile, speaking the protocol over a pipe (--remote-debugging-pipe: one JSON
// message per NUL-terminated chunk, to the browser on its fd 3, from it on its fd 4), and drives
// pages through it. Every wait has a time limit; the browser is ended, its profile removed, when
// the test closes it or its process exits.

import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// The browser: NUPURA_CHROMIUM, else chromium on PATH.
function chromiumPath() {
  if (process.env.NUPURA_CHROMIUM)
    return process.env.NUPURA_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(':')) {
    const file = path.join(dir || '.', 'chromium');
    if (fs.existsSync(file))
      return file;
  }
  throw new Error('chromium is not on PATH (set NUPURA_CHROMIUM to the browser to use)');
}

export function withTimeout(promise, ms, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms: ${what}`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

export class Browser {
  static async launch({args = []} = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nupura-chromium-'));
    const flags = [
      '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-default-apps', '--disable-extensions', '--mute-audio',
      '--hide-scrollbars', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    ];
    // Chromium's sandbox will not start as root; a user's browser keeps it.
    if (process.getuid?.() === 0)
      flags.push('--no-sandbox');
    const child = spawn(chromiumPath(), [...flags, ...args, 'about:blank'],
      {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    const browser = new Browser(child, profile);
    await withTimeout(browser.send('Browser.getVersion'), 30000, 'Chromium to start');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.stderr = '';
    child.stderr.on('data', (data) => { this.stderr = (this.stderr + data).slice(-4000); });
    let buffered = '';
    child.stdio[4].on('data', (data) => {
      buffered += data.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        this.dispatch(message);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.exited.then(() => {
      for (const {reject} of this.pending.values())
        reject(new Error(`Chromium ended: ${this.stderr}`));
      this.pending.clear();
      fs.rmSync(this.profile, {recursive: true, force: true});
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting)
        return;
      if (message.error)
        waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else
        waiting.resolve(message.result);
      return;
    }
    for (const listener of this.listeners)
      listener(message);
  }

  // Resolves with the browser's answer to one command, within `ms`.
  send(method, params = {}, sessionId = undefined, ms = 30000) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId)
      message.sessionId = sessionId;
    const answered = new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
    return withTimeout(answered, ms, `Chromium's answer to ${method}`)
      .finally(() => this.pending.delete(id));
  }

  async version() {
    return (await this.send('Browser.getVersion')).product;
  }

  async newPage() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, targetId, sessionId);
    await page.enable();
    return page;
  }

  async close() {
    if (this.child.exitCode === null && this.child.signalCode === null) {
      this.send('Browser.close').catch(() => {});
      const ended = await Promise.race([this.exited.then(() => true),
        new Promise((resolve) => setTimeout(() => resolve(false), 5000))]);
      if (!ended)
        this.child.kill('SIGKILL');
    }
    await this.exited;
  }
}

export class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = [];      // {level, text} of every console message and uncaught exception
    this.waiters = new Set();
    browser.listeners.add((message) => {
      if (message.sessionId !== sessionId)
        return;
      if (message.method === 'Runtime.consoleAPICalled') {
        const text = message.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.record(message.params.type, text);
      } else if (message.method === 'Runtime.exceptionThrown') {
        const details = message.params.exceptionDetails;
        this.record('exception', details.exception?.description ?? details.text);
      } else if (message.method === 'Log.entryAdded') {
        this.record(message.params.entry.level, message.params.entry.text);
      }
      for (const waiter of this.waiters)
        waiter(message);
    });
  }

  record(level, text) {
    this.console.push({level, text});
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async enable() {
    await Promise.all([this.send('Page.enable'), this.send('Runtime.enable'),
      this.send('Log.enable')]);
  }

  // Resolves with the first protocol event for which `match` holds, within `ms`.
  waitForEvent(match, ms, what) {
    let waiter;
    const found = new Promise((resolve) => {
      waiter = (message) => { if (match(message)) resolve(message); };
      this.waiters.add(waiter);
    });
    return withTimeout(found, ms, what).finally(() => this.waiters.delete(waiter));
  }

  // Resolves once the console has said `text` (said before the call counts too).
  async waitForConsole(text, ms = 30000) {
    if (this.console.some((m) => m.text.includes(text)))
      return;
    await this.waitForEvent((m) => m.method === 'Runtime.consoleAPICalled' &&
      m.params.args.some((a) => String(a.value ?? '').includes(text)), ms, `console line "${text}"`);
  }

  errors() {
    return this.console.filter((m) => ['error', 'exception', 'assert'].includes(m.level));
  }

  async goto(url, ms = 30000) {
    const loaded = this.waitForEvent((m) => m.method === 'Page.loadEventFired', ms, `load of ${url}`);
    const {errorText} = await this.send('Page.navigate', {url});
    if (errorText)
      throw new Error(`navigation to ${url}: ${errorText}`);
    await loaded;
  }

  async reload(ms = 30000) {
    const loaded = this.waitForEvent((m) => m.method === 'Page.loadEventFired', ms, 'reload');
    await this.send('Page.reload', {ignoreCache: false});
    await loaded;
  }

  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate',
      {expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // Polls `expression` in the page until it is truthy, within `ms`; resolves with its value.
  async waitFor(expression, ms = 10000) {
    const until = Date.now() + ms;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value)
        return value;
      if (Date.now() > until)
        throw new Error(`timed out after ${ms} ms waiting for ${expression}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async setViewport(width, height, deviceScaleFactor = 1, mobile = false) {
    await this.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor, mobile});
  }

  async screenshot() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  async click(x, y, button = 'left') {
    const at = {x, y, button, clickCount: 1};
    await this.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x, y});
    await this.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...at});
    await this.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...at});
  }

  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  // One key pressed and let go: `key` as KeyboardEvent.key names it, `code` and `keyCode` the
  // key on the keyboard; `text` what it types, if anything; `modifiers` the keys held (1 Alt,
  // 2 Ctrl, 4 Meta, 8 Shift).
  async press({key, code, keyCode, text, modifiers = 0}) {
    const common = {key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode,
      modifiers};
    await this.send('Input.dispatchKeyEvent', {type: text ? 'keyDown' : 'rawKeyDown', ...common,
      ...(text ? {text, unmodifiedText: text} : {})});
    await this.send('Input.dispatchKeyEvent', {type: 'keyUp', ...common});
  }

  // Text as an input method commits it, all at once.
  async commitText(text) {
    await this.send('Input.insertText', {text});
  }
}
