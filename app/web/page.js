// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page round the program: starts it in the page's screen, says in Japanese on the page when
// it cannot (no WebAssembly, a file that did not load, the program stopped), keeps the page's
// files for offline use (service-worker.js), and opens the window to a screen reader.
'use strict';

const nupuraPage = (() => {
  let stopped = false;
  let loaded = false;

  const messages = {
    load: 'ぬぷら練習を読み込めませんでした。' +
      'ネットワークにつながっていることを確かめてから、ページを読み込み直してください。',
    browser: 'このブラウザーでは ぬぷら練習を動かせません。新しいブラウザーで開いてください。',
    stopped: 'ぬぷら練習が止まりました。ページを読み込み直してください。',
  };

  // Says on the page, in place of the window, what went wrong: the program could not `load`,
  // the `browser` cannot run it, or it `stopped` after it had loaded.
  const failed = (why, kind = loaded ? 'stopped' : 'load') => {
    if (stopped)
      return;
    stopped = true;
    const status = document.getElementById('status');
    status.textContent = messages[kind];
    status.hidden = false;
    document.getElementById('screen').hidden = true;
    console.warn(`nupura: ${why}`);
  };

  const keepForOffline = () => {
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.register('service-worker.js').catch((error) =>
        console.warn(`nupura: the page is not kept for offline use: ${error}`));
  };

  // Qt's views of the window's controls for a screen reader come once its hidden "Enable Screen
  // Reader" button is pressed: the page presses it for the reader. Qt writes a mode button's name
  // and a box's text into its element's content, which an input element does not show to a
  // screen reader, and each mode button it has ever turned on keeps a checked attribute: the page
  // makes them the elements' label, value and checked state.
  const openToScreenReaders = (screen) => {
    const mend = (element) => {
      if (element.type === 'radio') {
        const name = element.textContent;
        if (name && element.getAttribute('aria-label') !== name)
          element.setAttribute('aria-label', name);
        element.checked = element.getAttribute('checked') === 'true';
      } else if (element.type === 'text') {
        // Its content is its name until Qt first gives it its text, and the name with it as an
        // attribute; Qt writes the name into the content again as the box is shown.
        const name = element.getAttribute('name') ?? element.getAttribute('aria-label') ??
          element.textContent;
        if (name && element.getAttribute('aria-label') !== name)
          element.setAttribute('aria-label', name);
        if (element.textContent !== name && element.value !== element.textContent)
          element.value = element.textContent;
      }
    };
    // Qt keeps its elements in a shadow root of its own inside the screen's element.
    const options = {
      subtree: true, childList: true, characterData: true, attributes: true,
      attributeFilter: ['checked', 'name'],
    };
    const watched = new WeakSet();
    const observer = new MutationObserver(() => look());
    const look = () => {
      const roots = [screen];
      for (const element of screen.querySelectorAll('*')) {
        if (element.shadowRoot)
          roots.push(element.shadowRoot);
      }
      for (const root of roots) {
        if (!watched.has(root)) {
          watched.add(root);
          observer.observe(root, options);
        }
        for (const button of root.querySelectorAll('button.hidden-visually-read-by-screen-reader'))
          button.click();
        for (const element of root.querySelectorAll('input'))
          mend(element);
      }
    };
    look();
  };

  const start = async () => {
    if (stopped)
      return;
    keepForOffline();
    if (typeof WebAssembly !== 'object') {
      failed('this browser has no WebAssembly', 'browser');
      return;
    }
    if (typeof qtLoad !== 'function' || typeof window.nupura_entry !== 'function') {
      failed('the program\'s scripts are missing');
      return;
    }
    const screen = document.getElementById('screen');
    openToScreenReaders(screen);
    try {
      await qtLoad({
        qt: {
          entryFunction: window.nupura_entry,
          containerElements: [screen],
          onLoaded: () => {
            loaded = true;
            document.getElementById('status').hidden = true;
          },
          onExit: (exit) => {
            if (exit.crashed)
              failed(exit.text ?? 'the program stopped');
          },
        },
      });
    } catch (error) {
      failed(String(error));
    }
  };

  return {failed, start};
})();
