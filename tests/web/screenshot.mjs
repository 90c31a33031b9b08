// Takes docs/web.png: the page in headless Chromium at a phone's width, with
// an answer showing (today pinned, as in the tests).
//   node tests/web/screenshot.mjs [OUT.png]
import path from 'node:path';
import { launch, openPage, ask, root, serve } from './harness.mjs';

const out = process.argv[2] || path.join(root, 'docs/web.png');
const server = await serve();
const browser = await launch();
try {
  const page = await openPage(browser.context, server.origin, []);
  await page.setViewportSize({ width: 420, height: 900 });
  await ask(page, '#age-now', { '#birth-text': '昭和55年5月3日' });
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: out, fullPage: false });
  console.log(out);
} finally {
  await browser.close();
  await server.close();
}
