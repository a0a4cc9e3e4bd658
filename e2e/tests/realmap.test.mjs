// The real map as a writer uses it: offline, two places pinned by pasted
// coordinates read the distance between them in kilometres or miles (the
// choice kept across a restart); two places sharing a pin drawn side by
// side with their route between the markers, a route's feature drawn on its
// line, and a journey of the story with no route taken from the map; with a geocoder set, a search kept to a
// country, a pick from it added as a location, and the address of a pasted
// pin looked up, none of it sent with the application key or to the service.

import { strict as assert } from "node:assert";
import { createServer } from "node:http";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs } from "../lib/app.mjs";
import { pageOrigin, pointOf, xdotool } from "../lib/drag.mjs";
import { mainWindow, saveWithKeys } from "../lib/keys.mjs";
import { choose, clickButton, openLocationMap, selectInList, typeInto } from "../lib/locationMap.mjs";
import { hillPicture, realMapProject } from "../lib/realMapProject.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { waitFor } from "../lib/wait.mjs";

const APP_KEY = "ab".repeat(32);
const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);
const pillTexts = (driver) => driver.executeScript(`return [...document.querySelectorAll(".qm-realmap-pill")].map((p) => p.textContent)`);
const board = (driver) => waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
const mapReady = (driver) =>
  waitFor(
    "the real map drawn",
    async () => (await driver.executeScript(`return document.querySelector(".qm-realmap")?.dataset.status`)) === "ready",
  );

/** Pastes coordinates into the selected location's pin field and takes the offered pin. */
async function pastePin(driver, coordinates, offered) {
  const field = await waitFor("the pin field", async () => (await driver.findElements(By.css(".qm-realmap-search")))[0]);
  await field.sendKeys(coordinates);
  await clickButton(driver, `Pin at ${offered}`, ".qm-realmap-pin");
}

const point = (lng, lat, properties) => ({ type: "Feature", geometry: { type: "Point", coordinates: [lng, lat] }, properties });

/** A geocoder on the loopback address: Lyon in two countries, and one address for any point; it keeps every request. */
function startGeocoder() {
  const seen = [];
  const server = createServer((req, res) => {
    const cors = { "access-control-allow-origin": "*", "access-control-allow-headers": "*" };
    if (req.method === "OPTIONS") return res.writeHead(204, cors).end();
    const url = new URL(req.url, "http://127.0.0.1");
    seen.push({ path: url.pathname, query: Object.fromEntries(url.searchParams), headers: req.headers });
    let body = { type: "FeatureCollection", features: [] };
    if (url.pathname === "/api/")
      body.features = [
        point(-90.54, 34.21, { name: "Lyon", state: "Mississippi", postcode: "38645", country: "United States", countrycode: "US" }),
        point(4.8357, 45.764, { name: "Lyon", state: "Auvergne-Rhône-Alpes", country: "France", countrycode: "FR" }),
      ];
    if (url.pathname === "/reverse")
      body.features = [point(-0.1278, 51.5074, { name: "Trafalgar Square", city: "London", country: "United Kingdom" })];
    res.writeHead(200, { ...cors, "content-type": "application/json" }).end(JSON.stringify(body));
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ server, seen, origin: `http://127.0.0.1:${server.address().port}` })),
  );
}

/** A stand-in for the online service that answers nothing and keeps every request. */
function startService() {
  const seen = [];
  const server = createServer((req, res) => {
    seen.push({ url: req.url });
    res.writeHead(404, { "access-control-allow-origin": "*" }).end();
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ server, seen, origin: `http://127.0.0.1:${server.address().port}` })),
  );
}

describe("the real map", () => {
  const running = [];
  const servers = [];
  after(async () => {
    for (const app of running) await app.quit();
    for (const s of servers) s.close();
  });

  it("pins pasted coordinates offline and reads the distance in the unit chosen, after a restart too", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, realMapProject(), "Crossings.qlmr");
    await sizeForScreenshots(driver);
    await board(driver);
    await openLocationMap(driver);
    await mapReady(driver);

    await selectInList(driver, "London");
    // Offline the search sends nothing and says why; the web map cannot be opened.
    const field = await waitFor("the pin field", async () => (await driver.findElements(By.css(".qm-realmap-search")))[0]);
    await field.sendKeys("Charing Cross");
    await waitFor("the offline search text", async () =>
      (await text(driver, ".qm-realmap-pin")).includes("The search needs the internet. Pasted coordinates and dropping a pin still work."),
    );
    await field.clear();
    await driver.executeScript(`const f = document.querySelector(".qm-realmap-search"); f.select();`);
    await field.sendKeys("\uE003".repeat(20));
    await pastePin(driver, "51.5074° N, 0.1278° W", "51.50740, -0.12780");
    await waitFor("London's pin", async () => (await text(driver, ".qm-realmap-address")) === "Dropped on the map");
    const look = await driver.findElement(By.xpath(`//section[@aria-label="Pin"]//button[starts-with(., "Look around in")]`));
    assert.equal(await look.isEnabled(), false);
    assert.equal(await look.getAttribute("title"), "Needs the internet");
    assert.ok((await text(driver, ".qm-realmap-pin")).includes("Needs the internet."));

    await clickButton(driver, "‹ All locations");
    await selectInList(driver, "Paris");
    await pastePin(driver, "48.8566 N 2.3522 E", "48.85660, 2.35220");
    await clickButton(driver, "‹ All locations");

    await clickButton(driver, "Km");
    await waitFor("the route in kilometres", async () => (await pillTexts(driver)).includes("≈ 344 km"));
    await saveScreenshot(driver, "location-map-real-offline");
    await clickButton(driver, "Miles");
    await waitFor("the route in miles", async () => (await pillTexts(driver)).includes("≈ 214 miles"));

    // The pins are in the file; the choice of miles is the reader's own, kept beside it.
    const saved = await saveWithKeys(dirs, path, "2026-12-01T09:00:00.000Z");
    assert.deepEqual(saved.locationMap.places.London.pin, { lat: 51.5074, lng: -0.1278, address: null });
    assert.deepEqual(saved.locationMap.places.Paris.pin, { lat: 48.8566, lng: 2.3522, address: null });

    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await board(again.driver);
    await openLocationMap(again.driver);
    await mapReady(again.driver);
    await waitFor("the pins and the miles kept", async () => (await pillTexts(again.driver)).includes("≈ 214 miles"));
    const miles = await again.driver.executeScript(
      `return [...document.querySelectorAll(".qm-locmap-bar button")].find((b) => b.textContent === "Miles")?.getAttribute("aria-pressed")`,
    );
    assert.equal(miles, "true");
  });

  it("joins markers spread round a shared pin, and takes a journey drawn on the map as a route", async () => {
    const project = realMapProject();
    const pin = (lat, lng) => ({ world: "world-1", pin: { lat, lng, address: null } });
    project.locationMap.places = {
      London: pin(51.5074, -0.1278),
      "Charing Cross": pin(51.5074, -0.1278),
      Paris: pin(48.8566, 2.3522),
      Bristol: pin(51.4545, -2.5879),
      Edinburgh: pin(55.9533, -3.1883),
    };
    project.locationMap.routes.push({ id: "route-cross", a: "London", b: "Charing Cross" });
    const hill = hillPicture();
    project.locationMap.routes.push({
      id: "route-north",
      a: "Bristol",
      b: "Edinburgh",
      features: [
        { id: "wf-hill", look: hill.look, snap: hill.lookSnap, frame: hill.lookFrame, at: 0.5, past: null, passM: null, heldHours: null },
      ],
    });
    const { dirs, path, driver } = await launchWithProject(running, project, "Crossings.qlmr");
    await board(driver);
    await openLocationMap(driver);
    await mapReady(driver);

    // Both markers of the shared pin are drawn, side by side, and the route's line runs from the one to the other.
    const drawn = await waitFor("the two markers and the route between them", () =>
      driver.executeScript(`
        const centre = (el) => { const r = el.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; };
        const a = document.querySelector('.qm-realmap-marker[data-location="London"]');
        const b = document.querySelector('.qm-realmap-marker[data-location="Charing Cross"]');
        const line = document.querySelector('.qm-realmap-over line[data-route="route-cross"]');
        if (!a || !b || !line) return null;
        const box = line.ownerSVGElement.getBoundingClientRect();
        const n = (k) => Number(line.getAttribute(k));
        return { a: centre(a), b: centre(b), from: { x: box.left + n("x1"), y: box.top + n("y1") }, to: { x: box.left + n("x2"), y: box.top + n("y2") } };`),
    );
    const near = (p, q) => Math.hypot(p.x - q.x, p.y - q.y) < 1.5;
    assert.ok(Math.abs(drawn.b.x - drawn.a.x) > 40 && Math.abs(drawn.a.y - drawn.b.y) < 1, `side by side: ${JSON.stringify(drawn)}`);
    assert.ok(near(drawn.from, drawn.a) && near(drawn.to, drawn.b), `the line joins the markers: ${JSON.stringify(drawn)}`);

    // The hill on the road from Bristol to Edinburgh stands on its line, and a click on it shows its card.
    const hillAt = await waitFor("the route's feature on its line", () =>
      driver.executeScript(`
        const centre = (el) => { const r = el.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; };
        const a = document.querySelector('.qm-realmap-marker[data-location="Bristol"]');
        const b = document.querySelector('.qm-realmap-marker[data-location="Edinburgh"]');
        const picture = document.querySelector('.qm-realmap-features [data-feature="wf-hill"] image');
        if (!a || !b || !picture) return null;
        const box = picture.getBoundingClientRect();
        // The frame's anchor is its foot's middle, 10 px of 140 above the bottom.
        return { a: centre(a), b: centre(b), foot: { x: box.left + box.width / 2, y: box.bottom - (box.height * 10) / 140 }, box: centre(picture) };`),
    );
    const offLine = (p, a, b) => Math.abs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / Math.hypot(b.x - a.x, b.y - a.y);
    assert.ok(offLine(hillAt.foot, hillAt.a, hillAt.b) < 6, `the hill's foot on the line: ${JSON.stringify(hillAt)}`);
    {
      const origin = await pageOrigin(driver, (await mainWindow(dirs)).id);
      xdotool("mousemove", Math.round(origin.x + hillAt.box.x), Math.round(origin.y + hillAt.box.y));
      xdotool("click", 1);
      await waitFor("the feature's card", async () => (await text(driver, ".qm-locmap-featurecard"))?.includes("Bristol to Edinburgh"));
    }

    // Ivo goes from Paris to Bristol with no route: the journey is drawn on the map, and a click offers to take it.
    const journey = '.qm-realmap-journey[data-journey="Paris|Bristol"]';
    await waitFor("the journey on the map", async () => (await driver.findElements(By.css(journey))).length > 0);
    // The pointer itself clicks the middle of the dotted line.
    const origin = await pageOrigin(driver, (await mainWindow(dirs)).id);
    const middle = await pointOf(driver, journey);
    xdotool("mousemove", Math.round(origin.x + middle.x), Math.round(origin.y + middle.y));
    xdotool("click", 1);
    await waitFor("the journey's card", async () =>
      (await text(driver, ".qm-locmap-chosen .qm-locmap-journey"))?.includes("Ivo travels this way"),
    );
    await clickButton(driver, "Add route", ".qm-locmap-chosen");
    await waitFor("the journey taken", async () => (await driver.findElements(By.css(".qm-realmap-journey"))).length === 0);
    const saved = await saveWithKeys(dirs, path, "2026-12-01T09:00:00.000Z");
    assert.ok(
      saved.locationMap.routes.some((r) => r.a === "Paris" && r.b === "Bristol"),
      "the route from Paris to Bristol is in the file",
    );
  });

  it("searches a configured geocoder in a country, and looks up a pin's address, without the key and not at the service", async () => {
    const geocoder = await startGeocoder();
    const service = await startService();
    servers.push(geocoder.server, service.server);
    const dirs = makeDirs();
    mkdirSync(dirs.appData, { recursive: true });
    writeFileSync(
      join(dirs.appData, "qm-settings-v1.json"),
      JSON.stringify({ version: 1, service: { origin: service.origin, appKey: APP_KEY, maps: { geocoder: geocoder.origin } } }),
    );
    const { driver } = await launchWithProject(running, realMapProject(), "Crossings.qlmr", dirs);
    await board(driver);
    await openLocationMap(driver);
    await mapReady(driver);

    await clickButton(driver, "+ Add location");
    await choose(driver, "Country", "France");
    await typeInto(driver, "Search", "Lyon");
    await waitFor("the search sent", () => geocoder.seen.some((r) => r.path === "/api/"));
    const sent = geocoder.seen.find((r) => r.path === "/api/");
    assert.equal(sent.query.q, "Lyon, France");
    assert.equal(sent.query.limit, "15");
    assert.equal(sent.query.lang, "en");
    const results = await waitFor("the results", async () => {
      const r = await driver.executeScript(`return [...document.querySelectorAll(".qm-realmap-results button")].map((b) => b.textContent)`);
      return r.length > 0 && r;
    });
    assert.deepEqual(results, ["Lyon, Auvergne-Rhône-Alpes, France"], "the result in the United States is dropped");
    await clickButton(driver, "Lyon, Auvergne-Rhône-Alpes, France", ".qm-locmap-addform");
    await clickButton(driver, "Add to map", ".qm-locmap-addform");
    await waitFor(
      "Lyon's panel with its address",
      async () => (await text(driver, ".qm-realmap-address")) === "Lyon, Auvergne-Rhône-Alpes, France",
    );

    await clickButton(driver, "‹ All locations");
    await selectInList(driver, "London");
    await pastePin(driver, "51.5074, -0.1278", "51.50740, -0.12780");
    await waitFor(
      "the address looked up",
      async () => (await text(driver, ".qm-realmap-address")) === "Trafalgar Square, London, United Kingdom",
    );
    const reverse = geocoder.seen.find((r) => r.path === "/reverse");
    assert.deepEqual(reverse.query, { lat: "51.507400", lon: "-0.127800", limit: "1", lang: "en" });

    for (const r of geocoder.seen) assert.equal(r.headers["x-qr-app-key"], undefined, `no key on ${r.path}`);
    const atService = service.seen.filter((r) => r.url.startsWith("/reverse") || /^\/api\/\?/.test(r.url));
    assert.deepEqual(atService, [], "no search or lookup reaches the service");
  });
});
