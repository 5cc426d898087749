// A phone in headless Chromium playing the browser build: the page from RICOCHET_WEB_URL in an emulated
// mobile viewport with touch, taps on the buttons a player sees, and what the page logged.
import puppeteer from "puppeteer-core";

export const UPRIGHT = { width: 390, height: 844 };
export const SIDEWAYS = { width: 844, height: 390 };

// The labels of the close buttons of the ad stand-ins and of the house ads.
const CLOSERS = new Set(["Close", "X", "x"]);

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.RICOCHET_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // As root there is no sandbox; swiftshader draws WebGL 2 without a GPU.
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"],
  });
}

export class Phone {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  static async open(browser, url, size) {
    const page = await browser.newPage();
    await page.emulate({
      viewport: { ...size, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
      userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Mobile Safari/537.36",
    });
    const phone = new Phone(page, url);
    await phone.load();
    return phone;
  }

  // Loads (or reloads) the page and waits for the main menu.
  async load() {
    await this.page.goto(this.url, { waitUntil: "load" });
    await this.page.waitForFunction(() => window.ricochetPage && (ricochetPage.loadedAt !== null || ricochetPage.failed),
                                    { timeout: 90_000 });
    const failed = await this.page.evaluate(() => ricochetPage.failed);
    if (failed) throw new Error(`the page failed: ${failed}\n${(await this.log()).join("\n")}`);
  }

  log() { return this.page.evaluate(() => ricochetPage.log); }
  async scenes() {
    return (await this.log()).map((line) => line.match(/Scene '(\w+)' loaded/)?.[1]).filter(Boolean);
  }
  buttons() { return this.page.evaluate(() => ricochetPage.buttons()); }

  // Taps the button labelled `label` (a text, or a pattern the label matches) once it shows, closing any
  // ad that shows first. Returns it.
  async tap(label, timeout = 30_000) {
    const end = Date.now() + timeout;
    const matches = (b) => (label instanceof RegExp ? label.test(b.label) : b.label === label);
    let seen = [];
    while (Date.now() < end) {
      seen = await this.buttons();
      const closer = seen.find((b) => CLOSERS.has(b.label));
      const wanted = seen.find((b) => matches(b) && (b.x > 0 || b.y > 0));
      const target = closer && label !== closer.label ? closer : wanted;
      if (target) {
        await this.page.touchscreen.tap(target.x, target.y);
        await sleep(400);
        if (target === wanted) return wanted;
        continue;
      }
      await sleep(250);
    }
    throw new Error(`no button "${label}" within ${timeout} ms; on screen: ${seen.map((b) => b.label).join(", ")}`);
  }

  // Taps `label` until scene `scene` loads: an ad that shows just as the tap lands takes the tap.
  async tapInto(label, scene, timeout = 60_000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      await this.tap(label, end - Date.now());
      for (let i = 0; i < 16; i++) {
        if ((await this.scenes()).includes(scene)) return;
        await sleep(250);
      }
    }
    throw new Error(`tapping "${label}" never led to ${scene}; scenes: ${(await this.scenes()).join(", ")}`);
  }

  async waitForScene(name, timeout = 60_000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if ((await this.scenes()).includes(name)) return;
      await sleep(250);
    }
    throw new Error(`scene ${name} never loaded; scenes: ${(await this.scenes()).join(", ")}`);
  }

  async waitForLine(part, timeout = 30_000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if ((await this.log()).some((line) => line.includes(part))) return;
      await sleep(250);
    }
    throw new Error(`the page never logged "${part}"`);
  }

  // Two quick taps at one spot, as a player walks there.
  async doubleTap(x, y) {
    await this.page.touchscreen.tap(x, y);
    await sleep(80);
    await this.page.touchscreen.tap(x, y);
  }

  // The saved game as the page's data folder holds it, or null.
  savedGame() {
    return this.page.evaluate(() => {
      try {
        return JSON.parse(FS.readFile("/data/SavedGame.json", { encoding: "utf8" }));
      } catch {
        return null;
      }
    });
  }
}
