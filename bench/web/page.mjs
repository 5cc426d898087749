// The browser build's figures, in headless Chromium (software WebGL) as an upright phone: the time from
// the page's load to an interactive main menu, a level frame's work (mean and worst over five seconds of
// level 1 while the player walks), and the size of the .wasm. Run by `scripts/web --bench`.
import { statSync } from "node:fs";

import { launchBrowser, Phone, sleep, UPRIGHT } from "../../tests/web/phone.mjs";

const browser = await launchBrowser();
try {
  const phone = await Phone.open(browser, process.env.RICOCHET_WEB_URL, UPRIGHT);
  const menuMs = await phone.page.evaluate(() => ricochetPage.loadedAt);
  const splashMs = await phone.page.evaluate(() => ricochetPage.sceneTimes.SplashScreen);
  await phone.tapInto("PLAY", "LevelSelection");
  await phone.tapInto("Play", "PlayerSelection");
  await phone.tapInto("PLAY", "GamePlay");
  await phone.tap("Play");
  await phone.page.evaluate(() => ricochetPage.resetFrames());
  await phone.doubleTap(UPRIGHT.width / 2, UPRIGHT.height * 0.45);
  await sleep(5000);
  const frames = await phone.page.evaluate(() => ricochetPage.frames);
  const mean = frames.reduce((sum, ms) => sum + ms, 0) / frames.length;
  const worst = Math.max(...frames);
  const wasm = statSync("build/web/page/ricochet.wasm").size;
  console.log(`web bench: main menu interactive ${(menuMs / 1000).toFixed(2)} s after the page's load (goal 3 s); ` +
              `the splash screen showed at ${(splashMs / 1000).toFixed(2)} s (the .wasm, the content and the ` +
              `data folder loaded), the rest is its designed wait`);
  console.log(`web bench: level 1 frame work ${mean.toFixed(2)} ms mean, ${worst.toFixed(2)} ms worst over ` +
              `${frames.length} frames (goal under 4 ms)`);
  console.log(`web bench: ricochet.wasm ${(wasm / 1048576).toFixed(2)} MiB (goal under 8 MiB)`);
} finally {
  await browser.close();
}
