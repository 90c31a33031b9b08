// Takes the web edition's pictures in docs/: web.png, the page in headless
// Chromium at a phone's width with an answer showing, and web-roster.png, the
// 名簿 question with a short list answered (today pinned, as in the tests).
//   node tests/web/screenshot.mjs [OUT_DIR]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launch, openPage, ask, root, serve } from './harness.mjs';

const dir = process.argv[2] || path.join(root, 'docs');
const LIST = [
  '名前,生年月日,メモ',
  '山田 太郎,S55.5.3,',
  '佐藤 花子,平成元年1月8日,',
  '鈴木 一郎,1998/4/1,早生まれ',
  '高橋 次郎,２００６／１０／２０,',
  '',
].join('\r\n');

const server = await serve();
const browser = await launch();
const work = mkdtempSync(path.join(tmpdir(), 'nenrix-shot-'));
try {
  const page = await openPage(browser.context, server.origin, []);
  await page.setViewportSize({ width: 420, height: 900 });
  await ask(page, '#age-now', { '#birth-text': '昭和55年5月3日' });
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: path.join(dir, 'web.png'), fullPage: false });

  await page.setViewportSize({ width: 900, height: 900 });
  const list = path.join(work, '名簿.csv');
  writeFileSync(list, LIST);
  await page.setInputFiles('#roster-file', list);
  await ask(page, '#roster');
  await page.locator('#roster').scrollIntoViewIfNeeded();
  await page.locator('#roster').screenshot({ path: path.join(dir, 'web-roster.png') });
  console.log(path.join(dir, 'web.png'), path.join(dir, 'web-roster.png'));
} finally {
  await browser.close();
  await server.close();
  rmSync(work, { recursive: true, force: true });
}
