import { strict as assert } from "node:assert";
import { mkdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs } from "../lib/app.mjs";
import { libraryProject } from "../lib/library.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { waitFor } from "../lib/wait.mjs";

// What the page shows of the launch screens: the splash's phase, whether
// What's New is open with which entry, and what lies at the window's centre.
async function launchState(driver) {
  return driver.executeScript(`
    const centre = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
    return {
      splash: document.querySelector(".qr-splash")?.dataset.splash ?? null,
      whatsNew: document.querySelector('.qr-whats-new[role="dialog"]') !== null,
      entry: document.querySelector(".qr-whats-new-title")?.textContent ?? null,
      splashOnTop: Boolean(centre?.closest(".qr-splash")),
    };`);
}

async function splashGone(driver) {
  return waitFor("the splash to go", async () => (await launchState(driver)).splash === null, 6000);
}

describe("the launch screens", () => {
  const dirs = makeDirs();
  const running = [];
  after(async () => {
    for (const app of running) await app.quit({ keepDirs: true });
    await running[0]?.quit();
  });

  it("shows the splash over What's New at a first launch, then What's New until it is closed with the box ticked", async () => {
    const app = await launchApp({ dirs, launchScreens: true });
    running.push(app);
    const { driver } = app;
    const first = await launchState(driver);
    assert.deepEqual([first.splash, first.whatsNew, first.entry], ["shown", true, "Act and Arc Bands"]);
    // Laid out over everything, What's New included, until it fades.
    const covered = await waitFor("the splash over the window", async () => {
      const s = await launchState(driver);
      return s.splashOnTop || s.splash !== "shown" ? s : null;
    });
    assert.equal(covered.splashOnTop, true);

    await splashGone(driver);
    const settled = await launchState(driver);
    assert.equal(settled.whatsNew, true, "What's New stays once the splash has gone");
    assert.equal(settled.splashOnTop, false);

    // A writer's clicks: another entry, the box, then Begin.
    await driver.findElement(By.xpath(`//button[contains(@class,"qr-whats-new-item")][.="Card Dock"]`)).click();
    assert.equal((await launchState(driver)).entry, "Card Dock");
    await driver.findElement(By.css(".qr-whats-new-hide input")).click();
    await driver.findElement(By.css(".qr-whats-new-begin")).click();
    assert.equal((await launchState(driver)).whatsNew, false);
    await app.quit({ keepDirs: true });
    running.length = 0;
  });

  it("keeps What's New away at the next launch, shows it again when the menu asks, and shows no splash in the guide", async () => {
    const app = await launchApp({ dirs, launchScreens: true });
    running.push(app);
    const { driver } = app;
    assert.equal((await launchState(driver)).splash, "shown", "every launch shows the splash");
    await splashGone(driver);
    assert.equal((await launchState(driver)).whatsNew, false);

    await driver.executeScript(`window.dispatchEvent(new CustomEvent("whats-new-open"))`);
    const reopened = await waitFor("What's New from the menu", async () => {
      const s = await launchState(driver);
      return s.whatsNew ? s : null;
    });
    assert.equal(reopened.entry, "Act and Arc Bands", "the menu opens it at its first entry");
    assert.equal(await driver.findElement(By.css(".qr-whats-new-hide input")).isSelected(), true, "the box as last stored");

    await driver.get("app://localhost/guide");
    await waitFor("the guide's page", () => driver.executeScript(`return document.querySelector(".qm-root")?.dataset.route === "guide"`));
    assert.equal((await launchState(driver)).splash, null, "the guide shows no splash");
  });
});

describe("a project saved by a newer version", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("shows the newer-file banner with the saving version under the title strip, until dismissed", async () => {
    const project = { ...libraryProject(), savedBy: "1.12.0", features: ["sdtManual", "lanternMaps"] };
    const { driver } = await launchWithProject(running, project, "From the Future.qlmr");
    const text = await waitFor("the newer-file banner", () =>
      driver.executeScript(`return document.querySelector("[data-update-banner]")?.textContent ?? null`),
    );
    assert.match(text, /^This project was saved by a newer Quillmere \(1\.12\.0\)\. Some of its changes won't show until you update\./);
    await waitFor("the board under it", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);
    await saveScreenshot(driver, "newer-file-banner.png");
    await driver.findElement(By.css('[aria-label="Dismiss this notice"]')).click();
    assert.equal(await driver.executeScript(`return document.querySelector("[data-update-banner]") === null`), true);
  });
});

/** A service on the loopback address that keeps each visit report it is sent, with the key header it came with. */
function startVisitService() {
  const visits = [];
  const server = createServer((req, res) => {
    const headers = {
      "access-control-allow-origin": req.headers.origin ?? "*",
      "access-control-allow-credentials": "true",
      "access-control-allow-headers": "content-type, x-qr-app-key",
    };
    let body = "";
    req.on("data", (d) => (body += d));
    req.on("end", () => {
      if (req.method === "POST" && req.url === "/api/track-visit")
        visits.push({ body: JSON.parse(body), key: req.headers["x-qr-app-key"] ?? null });
      res.writeHead(req.method === "OPTIONS" ? 204 : 404, headers).end();
    });
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ server, visits, origin: `http://127.0.0.1:${server.address().port}` })),
  );
}

describe("the visit report", () => {
  const running = [];
  let service = null;
  after(async () => {
    for (const app of running) await app.quit();
    service?.server.close();
  });

  it("tells the service in the settings file each page the window moves to, once, without the application key", async () => {
    service = await startVisitService();
    const dirs = makeDirs();
    mkdirSync(dirs.appData, { recursive: true });
    writeFileSync(
      join(dirs.appData, "qm-settings-v1.json"),
      JSON.stringify({ version: 1, service: { origin: service.origin, appKey: "7a".repeat(32) } }),
    );
    const app = await launchApp({ dirs });
    running.push(app);
    await waitFor("the first page's report", () => service.visits.length >= 1);
    for (const route of ["/clinic", "/clinic", "/planner"]) {
      await app.driver.executeScript(`window.dispatchEvent(new CustomEvent("host-navigate", { detail: arguments[0] }))`, route);
    }
    await waitFor("the reports of the moves", () => service.visits.length >= 3);
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(
      service.visits.map((v) => v.body.page),
      ["/planner", "/clinic", "/planner"],
    );
    assert.ok(
      service.visits.every((v) => v.key === null),
      "no report carries the key",
    );
  });
});
