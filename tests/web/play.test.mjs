// The browser build played as a phone player plays it, in headless Chromium with touch, from the page
// the authors-server serves at RICOCHET_WEB_URL beside the sync replies (tests/web/run starts it).
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { launchBrowser, Phone, SIDEWAYS, sleep, UPRIGHT } from "./phone.mjs";

const url = process.env.RICOCHET_WEB_URL;
const shots = process.env.RICOCHET_WEB_SHOTS || "build/web/shots";

// How many distinct colours (at 4 bits a channel) a screenshot of the page holds: one that is nearly all
// one colour shows nothing of the level. The screenshot is counted in the page, which decodes PNG.
async function distinctColours(page, file) {
  const png = await page.screenshot({ path: file, encoding: "base64" });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const copy = document.createElement("canvas");
    copy.width = 64;
    copy.height = 64;
    const context = copy.getContext("2d");
    context.drawImage(image, 0, 0, 64, 64);
    const pixels = context.getImageData(0, 0, 64, 64).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) colours.add(`${pixels[i] >> 4},${pixels[i + 1] >> 4},${pixels[i + 2] >> 4}`);
    return colours.size;
  }, png);
}

// From the main menu through level and player selection and the loading screen into level 1, walked by a
// double tap ahead on the floor, won by AIM and FIRE at the enemy straight ahead.
async function winLevelOne(phone, size) {
  await phone.tapInto("PLAY", "LevelSelection");
  await phone.tapInto("Play", "PlayerSelection");
  await phone.tapInto("PLAY", "GamePlay");
  await phone.tap("Play");  // the mission brief
  // A spot a little ahead of the player, who starts low in the middle facing the enemy.
  await phone.doubleTap(size.width / 2, size.height * (size.height > size.width ? 0.56 : 0.6));
  await sleep(2500);
  await phone.tap(/^AIM/);
  await sleep(800);
  await phone.tap(/^FIRE|Space/);
  await phone.waitForLine("Reward # 0-> 50 Coins", 20_000);
}

for (const [orientation, size] of [["upright", UPRIGHT], ["sideways", SIDEWAYS]]) {
  describe(`a phone held ${orientation} (${size.width} x ${size.height})`, () => {
    let browser;
    let phone;
    before(async () => {
      browser = await launchBrowser();
      phone = await Phone.open(browser, url, size);
    });
    after(async () => {
      if (phone) assert.deepEqual(phone.errors, [], "the page threw");
      await browser?.close();
    });

    test("the splash syncs with the server that served the page and reaches the main menu", async () => {
      const log = await phone.log();
      assert.ok(log.some((l) => l.includes("Project network data fetched from server")), log.join("\n"));
      assert.ok(!log.some((l) => /Web request .* failed/.test(l)), log.filter((l) => l.includes("failed")).join("\n"));
      assert.deepEqual(await phone.scenes(), ["SplashScreen", "MainMenu"]);
      // The canvas fills the screen it is held in.
      const canvas = await phone.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(canvas, [size.width, size.height]);
    });

    test("level 1 is won by touch and its level is drawn", async () => {
      await winLevelOne(phone, size);
      assert.deepEqual(await phone.scenes(),
                       ["SplashScreen", "MainMenu", "LevelSelection", "PlayerSelection", "LoadingScreen", "GamePlay"]);
      assert.ok(await distinctColours(phone.page, `${shots}/level1-${orientation}.png`) > 12,
                "the level's screenshot is not blank");
    });

    test("a reload finds the coins and the unlocked level where the save left them", async () => {
      // The save reaches IndexedDB after the write-back that follows it.
      await phone.page.waitForFunction(() => ricochetPage.writeBacks > 0, { timeout: 10_000 });
      await sleep(1000);
      await phone.load();
      const saved = await phone.savedGame();
      assert.equal(saved?.Level, 2);
      assert.equal(saved?.Coins, 50);
      await phone.tapInto("PLAY", "LevelSelection");
      await sleep(1500);
      assert.ok((await phone.buttons()).some((b) => b.label === "2"), "level 2 can be picked");
    });

    test("turning the phone lays the game out for the new screen", async () => {
      const turned = { width: size.height, height: size.width };
      await phone.page.setViewport({ ...turned, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
      await phone.page.waitForFunction(
          (w, h) => Module.canvas.width === w && Module.canvas.height === h, { timeout: 10_000 },
          turned.width, turned.height);
      // The level grid's Back button sits at the bottom left of whichever screen the phone shows.
      const back = (await phone.buttons()).find((b) => b.label === "Back");
      assert.ok(back && back.x < turned.width / 2 && back.y > turned.height / 2 && back.y < turned.height,
                JSON.stringify(back));
    });
  });
}

describe("a phone on a slow network (every reply 1.5 s late)", () => {
  test("still syncs at the splash and reaches the main menu", async () => {
    const browser = await launchBrowser();
    try {
      const phone = await Phone.open(browser, process.env.RICOCHET_WEB_SLOW_URL, UPRIGHT);
      await phone.waitForLine("Project network data fetched from server");
      const log = await phone.log();
      assert.ok(!log.some((l) => /Web request .* failed/.test(l)), log.filter((l) => l.includes("failed")).join("\n"));
      assert.deepEqual(await phone.scenes(), ["SplashScreen", "MainMenu"]);
      assert.deepEqual(phone.errors, []);
    } finally {
      await browser.close();
    }
  });
});

describe("a page whose game cannot load", () => {
  test("says so on the page", async () => {
    const browser = await launchBrowser();
    try {
      const page = await browser.newPage();
      await page.setRequestInterception(true);
      page.on("request", (request) => (request.url().endsWith(".wasm") ? request.abort() : request.continue()));
      await page.goto(url, { waitUntil: "load" });
      await page.waitForFunction(() => ricochetPage.failed, { timeout: 30_000 });
      const shown = await page.$eval("#failure", (box) => [getComputedStyle(box).display, box.textContent]);
      assert.equal(shown[0], "block");
      assert.match(shown[1], /Ricochet stopped/);
    } finally {
      await browser.close();
    }
  });
});
