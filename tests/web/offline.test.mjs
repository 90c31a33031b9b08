// Offline and private: after one visit the page answers with the network
// off; nothing is asked of another origin, no cookie is set and the birth
// date is stored nowhere.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ask, cli, expected, launch, openPage, resultText, serve } from './harness.mjs';

let server;
let browser;
let page;
const foreign = [];

before(async () => {
  server = await serve();
  browser = await launch();
  page = await openPage(browser.context, server.origin, foreign);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('after one visit, a reload with the network off still answers', async () => {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  await browser.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForSelector('html[data-ready][data-placed]');
    const region = await ask(page, '#age-now', { '#birth-text': '平成2年2月2日' });
    assert.equal(await resultText(region), expected(cli('age', '平成2年2月2日')));
    assert.equal(await page.locator('#dog-cat-age option').count(), 26);
  } finally {
    await browser.context.setOffline(false);
  }
});

test('the manifest names the program and its icon', async () => {
  const manifest = await page.evaluate(async () => {
    const href = document.querySelector('link[rel=manifest]').href;
    return (await fetch(href)).json();
  });
  assert.equal(manifest.lang, 'ja');
  assert.equal(typeof manifest.id, 'string');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512' && icon.type === 'image/png'));
  assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'));
  // Installed, the app opens on the dark background in dark mode.
  const dark = manifest.user_preferences?.color_scheme_dark?.background_color;
  assert.match(dark ?? '', /^#[0-9a-f]{6}$/i);
  assert.notEqual(dark, manifest.background_color);
  for (const icon of manifest.icons) {
    const ok = await page.evaluate(async (src) => (await fetch(src)).ok, icon.src);
    assert.ok(ok, icon.src);
  }
});

test('no cookie and no stored birth date', async () => {
  const birth = '1977年7月7日';
  await ask(page, '#age-now', { '#birth-text': birth });
  assert.deepEqual(await browser.context.cookies(), []);
  const stored = await page.evaluate(async () => {
    const texts = [document.cookie, JSON.stringify({ ...localStorage }), JSON.stringify({ ...sessionStorage })];
    const databases = indexedDB.databases ? await indexedDB.databases() : [];
    texts.push(JSON.stringify(databases));
    for (const key of await caches.keys()) {
      const cache = await caches.open(key);
      for (const request of await cache.keys()) texts.push(request.url);
    }
    return texts.join('\n');
  });
  assert.ok(!stored.includes('1977'), stored);
  assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length + document.cookie.length), 0);
});

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
