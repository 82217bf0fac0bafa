// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill in the page is the desktop program's: the desktop window test's drills, clicked at
// the places the control table gives, show the same questions and answers, at the window's own
// size, in a larger page, at a device pixel ratio of 2 and tapped on a touch screen; the page
// after 練習 三の段 and 問題１, and after 答え, against reference images.

import {test} from 'node:test';

import * as web from './harness.mjs';

const session = web.servedAndLaunched();

const pages = [
  {name: 'own size', width: 480, height: 396},
  {name: '1366 × 768', width: 1366, height: 768},
  {name: 'pixel ratio 2', width: 480, height: 396, ratio: 2},
  {name: 'touch taps', width: 800, height: 1280, touch: true},
];
for (const drill of ['test row', 'practice row']) {
  for (const {name, width, height, ratio, touch} of pages) {
    test(`${drill}, ${name}`, {timeout: 90000}, async () => {
      const page = await web.openPage(session.browser, session.server.url, {width, height, ratio, touch});
      for (const [action, shown] of web.desktopDrill(drill)) {
        await web.doStep(page, action, width, height, {tap: touch && !action.startsWith('type')});
        await web.expectState(page, shown, action);
      }
      web.expectNoErrors(page);
    });
  }
}

for (const {name, width, height, ratio = 1} of [pages[0], pages[1], pages[2]]) {
  test(`練習 三の段, 問題１ and 答え as shown, ${name}`, {timeout: 60000}, async () => {
    const page = await web.openPage(session.browser, session.server.url, {width, height, ratio});
    const shot = `${width}x${height}@${ratio}`;
    await web.doStep(page, 'Option17', width, height);
    await web.doStep(page, 'Command1', width, height);
    await web.expectState(page, 'Text1=1 Text2=3 Text3=4 Text4=1 on=Option17', '練習 三の段, 問題１');
    await web.expectShot(page, `question-${shot}`);
    await web.doStep(page, 'Option3', width, height);
    await web.doStep(page, 'Command1', width, height);
    // The practice question took the first draw, 8: the second, 2, is this one's.
    await web.expectState(page, 'Text1=2 Text2=3 Text3=() Text4=2 on=Option3', '本番 三の段, 問題１');
    await web.doStep(page, 'Command3', width, height);
    await web.expectState(page, 'Text1=2 Text2=3 Text3=5 Text4=2 on=Option3', '答え');
    await web.expectShot(page, `answer-${shot}`);
    web.expectNoErrors(page);
  });
}

test('the window follows the page as it is resized', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url);
  await web.doStep(page, 'Option17', 480, 396);
  await page.setViewport(1024, 600);
  await web.settled(page);
  await web.doStep(page, 'Command1', 1024, 600);
  await web.expectState(page, 'Text1=1 Text2=3 Text3=4 Text4=1 on=Option17', 'resized, then 問題１');
  await web.expectShot(page, 'resized-1024x600');
  web.expectNoErrors(page);
});

test('text committed by an input method reaches the box', {timeout: 60000}, async () => {
  const page = await web.openPage(session.browser, session.server.url);
  await page.commitText('５');
  await web.expectState(page, 'Text1=５ Text2= Text3=() Text4= on=Option1', 'committed into Text1');
  web.expectNoErrors(page);
});
