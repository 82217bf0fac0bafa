// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a child and a teacher first meet it: its first frame, title and language, the
// window filling the page at its own size, the focus in Text1, the keys that would take the
// window out of the page, and what a screen reader is told of the controls.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import * as web from './harness.mjs';

const session = web.servedAndLaunched();

test('first frame, title and language, the window at start-up', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url);
  assert.equal(await page.evaluate('document.title'), 'ぬぷら練習');
  assert.equal(await page.evaluate('document.documentElement.lang'), 'ja');
  assert.equal(await page.evaluate('document.getElementById("status").hidden'), true,
    'the loading message gone');
  await web.expectState(page, 'Text1= Text2= Text3=() Text4= on=Option1', 'start-up');
  await web.expectShot(page, 'start');
  web.expectNoErrors(page);
});

test('the focus starts in Text1 and Tab moves it on as on the desktop', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url);
  await web.typeDigits(page, '7');
  await page.press({key: 'Tab', code: 'Tab', keyCode: 9});
  await web.typeDigits(page, '4');
  await web.expectState(page, 'Text1=7 Text2=4 Text3=() Text4= on=Option1', 'typed, Tab, typed');
  // Shift+Tab goes back to Text1; the text is selected as the focus arrives, and typed over.
  await page.press({key: 'Tab', code: 'Tab', keyCode: 9, modifiers: 8});
  await web.typeDigits(page, '5');
  await web.expectState(page, 'Text1=5 Text2=4 Text3=() Text4= on=Option1', 'Shift+Tab, typed');
  web.expectNoErrors(page);
});

test('Qt\'s own texts are in Japanese: a box\'s context menu', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url);
  await page.click(...web.centre(web.places(480, 396).Text2), 'right');
  await web.settled(page);
  await web.expectShot(page, 'context-menu');
  await page.press({key: 'Escape', code: 'Escape', keyCode: 27});
  await web.settled(page);
  await web.expectShot(page, 'context-menu-closed');
  web.expectNoErrors(page);
});

test('Esc and F11 leave the page as it is', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url);
  for (const key of [{key: 'F11', code: 'F11', keyCode: 122}, {key: 'Escape', code: 'Escape', keyCode: 27},
    {key: 'F11', code: 'F11', keyCode: 122}]) {
    await page.press(key);
    await web.settled(page);
    await web.expectShot(page, 'start');
  }
  web.expectNoErrors(page);
});

test('a screen reader is told the controls by name, and the boxes by their values', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url);
  const [x, y] = web.centre(web.places(480, 396).Command3);
  await page.click(x, y);
  await web.expectState(page, 'Text1= Text2= Text3=1 Text4= on=Option1', '答え before any question');
  await page.send('Accessibility.enable');
  const {nodes} = await page.send('Accessibility.getFullAXTree');
  const named = (role, name) => nodes.find((n) => !n.ignored && n.role?.value === role &&
    n.name?.value === name);
  for (const name of ['問題１', '答え'])
    assert.ok(named('button', name), `the button ${name}`);
  for (const row of ['本番', '練習']) {
    for (const column of ['一の段', '二の段', '三の段', '四の段', '五の段', '六の段', '七の段',
      '八の段', '九の段', '十の段', '混合', '二桁①', '二桁②'])
      assert.ok(named('radio', `${row} ${column}`), `the mode button ${row} ${column}`);
  }
  const on = nodes.filter((n) => !n.ignored && n.role?.value === 'radio' &&
    n.properties?.some((p) => p.name === 'checked' && p.value.value === 'true'));
  assert.deepEqual(on.map((n) => n.name.value), ['本番 一の段'], 'the mode button that is on');
  const answer = named('textbox', 'たし算の答え');
  assert.ok(answer, 'the answer box by its name');
  assert.equal(answer.value?.value, '1', 'the answer box by its value');
  for (const name of ['たされる数', 'たす数', '問題の数'])
    assert.ok(named('textbox', name), `the box ${name}`);
  web.expectNoErrors(page);
});

// A tablet opens its on-screen keyboard for a focused text field of the page: Qt focuses one of
// its own at the box, for a tap as for a click.
test('a tap on a box focuses a text field of the page at the box', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url, {width: 800, height: 1280, touch: true});
  const box = web.places(800, 1280).Text2;
  await page.tap(...web.centre(box));
  await web.settled(page);
  const field = await page.evaluate(`(() => {
    const field = document.activeElement;
    return {tag: field.tagName, type: field.type, rect: field.getBoundingClientRect().toJSON()};
  })()`);
  assert.deepEqual([field.tag, field.type], ['INPUT', 'text'], 'the focused element');
  assert.ok(field.rect.left >= box.x && field.rect.left < box.x + box.w &&
    field.rect.top >= box.y && field.rect.top < box.y + box.h, `the field at the box: ${JSON.stringify(field.rect)}`);
  await web.typeDigits(page, '6');
  await web.expectState(page, 'Text1= Text2=6 Text3=() Text4= on=Option1', 'typed after the tap');
  web.expectNoErrors(page);
});
