// The world features for the docs: a contact sheet per family, each kind's
// first look composed by the interface's composer and rastered through the
// window's own raster path, and the feature editor's Land, Danger and Space
// shelves with their tiles, scrolled through and joined into one strip.
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { loadComposer, rasterInWindow } from "../lib/featurePictures.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { clickButton, openLocationMap, selectInList } from "../lib/locationMap.mjs";
import { launchForPictures, screenshotsDir } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const outDir = join(screenshotsDir(), "world-features");
mkdirSync(outDir, { recursive: true });

const CELL = { w: 360, h: 225, label: 22, columns: 6 };

/** The families of the sheets, from a kind's row: its category and group. */
function familyOf(row) {
  const cat = row.cat ?? "land";
  if (cat === "land") return row.g === "down" ? "cut-land" : "relief";
  if (cat === "cover") return row.g.startsWith("wx") ? "weather" : "cover";
  if (cat === "water") return "water";
  if (cat === "space") return "space";
  if (cat === "built") {
    if (["village", "town", "city"].includes(row.id)) return "settlements";
    return row.g === "live" || row.g === "way" ? "built" : "dangers";
  }
  return null;
}

function world(kind) {
  const p = locationMapProject();
  const unit = kind === "space" ? "light-years" : "miles";
  p.locationMap = {
    worlds: [{ id: "world-1", name: kind === "space" ? "The Reach" : "The Valley", kind, unit }],
    places: { Harbour: { world: "world-1", pin: null }, Mill: { world: "world-1", pin: null } },
    routes: [{ id: "rt-1", a: "Harbour", b: "Mill", distance: 20, mode: "foot" }],
  };
  return p;
}

// In the page: the cells drawn onto one canvas, each picture at its crop, named below.
const SHEET = `
  const [cells, cell, title, done] = arguments;
  const rows = Math.ceil(cells.length / cell.columns);
  const canvas = Object.assign(document.createElement("canvas"), { width: cell.columns * cell.w, height: 44 + rows * (cell.h + cell.label) });
  const ctx = canvas.getContext("2d");
  ctx.fillStyle = "#10151d";
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.fillStyle = "rgba(230,232,239,0.9)";
  ctx.font = "600 18px sans-serif";
  ctx.fillText(title, 14, 28);
  (async () => {
    for (let i = 0; i < cells.length; i++) {
      const c = cells[i];
      const x0 = (i % cell.columns) * cell.w;
      const y0 = 44 + Math.floor(i / cell.columns) * (cell.h + cell.label);
      ctx.fillStyle = "#171d27";
      ctx.fillRect(x0 + 2, y0 + 2, cell.w - 4, cell.h + cell.label - 4);
      if (c.data) {
        const img = new Image();
        img.src = "data:image/webp;base64," + c.data;
        await img.decode();
        // Each picture's visible part fills its cell, so small features can be judged as well as large ones.
        const fit = Math.min((0.92 * cell.w) / img.width, (0.92 * cell.h) / img.height);
        const w = img.width * fit, h = img.height * fit;
        ctx.drawImage(img, x0 + (cell.w - w) / 2, y0 + (cell.h - h) / 2, w, h);
      }
      ctx.fillStyle = "rgba(230,232,239,0.85)";
      ctx.font = "13px sans-serif";
      ctx.fillText(c.name + (c.data ? "" : " (not drawn)"), x0 + 8, y0 + cell.h + 14);
    }
    done(canvas.toDataURL("image/jpeg", 0.86).split(",")[1]);
  })().catch((e) => done("error:" + e));`;

// In the page: the picker's groups scrolled from the top, each view cut out of a window picture and joined.
async function shelfStrip(driver, shelf, name) {
  await driver.executeScript(
    `for (const b of document.querySelectorAll(".wf-shelves button")) if (b.textContent === arguments[0]) b.click();`,
    shelf,
  );
  await waitFor(`the ${shelf} shelf's tiles`, () =>
    driver.executeScript(
      `const imgs = [...document.querySelectorAll(".wf-groups .wf-tile img")];
       return imgs.length > 0 && imgs.every((i) => i.complete && i.naturalWidth > 0);`,
    ),
  );
  // One strip has no scroll position, so the list's scroll bar is left out of it.
  await driver.executeScript(
    `document.head.appendChild(document.createElement("style")).textContent = ".wf-groups { overflow: hidden !important; }";`,
  );
  await pageAtRest(driver);
  const { top, head, left, width, viewHeight, total } = await driver.executeScript(
    `const g = document.querySelector(".wf-groups");
     g.scrollTop = 0;
     const r = g.getBoundingClientRect();
     const p = document.querySelector(".wf-picker").getBoundingClientRect();
     return { top: r.top, head: r.top - p.top, left: r.left, width: r.width, viewHeight: g.clientHeight, total: g.scrollHeight };`,
  );
  const views = [];
  for (let at = 0; at < total; at += viewHeight) {
    const scrolled = await driver.executeScript(
      `const g = document.querySelector(".wf-groups"); g.scrollTop = arguments[0]; return g.scrollTop;`,
      at,
    );
    await pageAtRest(driver);
    views.push({ shot: await driver.takeScreenshot(), scrolled });
  }
  const png = await driver.executeAsyncScript(
    `const [views, top, head, left, width, viewHeight, total, done] = arguments;
     const dpr = window.devicePixelRatio || 1;
     const canvas = Object.assign(document.createElement("canvas"), { width: Math.round(width * dpr), height: Math.round((head + total) * dpr) });
     const ctx = canvas.getContext("2d");
     (async () => {
       for (const [i, v] of views.entries()) {
         const img = new Image();
         img.src = "data:image/png;base64," + v.shot;
         await img.decode();
         // The first view brings the shelves' tabs above the groups.
         const from = i === 0 ? top - head : top;
         const tall = i === 0 ? head + viewHeight : viewHeight;
         const to = i === 0 ? 0 : head + v.scrolled;
         ctx.drawImage(img, left * dpr, from * dpr, width * dpr, tall * dpr, 0, to * dpr, width * dpr, tall * dpr);
       }
       document.querySelector(".wf-groups").scrollTop = 0;
       done(canvas.toDataURL("image/png").split(",")[1]);
     })().catch((e) => done("error:" + e));`,
    views,
    top,
    head,
    left,
    width,
    viewHeight,
    total,
  );
  if (png.startsWith("error:")) throw new Error(png);
  const path = join(outDir, name);
  writeFileSync(path, Buffer.from(png, "base64"));
  console.log(path);
}

async function openEditor(driver) {
  await openLocationMap(driver);
  await selectInList(driver, "Harbour");
  await clickButton(driver, "+ Feature");
  await waitFor("the feature editor", async () => (await driver.findElements(By.css(".wf-editor"))).length > 0);
}

const running = [];
const composer = await loadComposer(root);
try {
  const { driver } = await launchForPictures(running, world("invented"), "The Valley.qlmr", 1);
  const { VARIANTS } = composer.pictures;
  const families = new Map();
  for (const row of VARIANTS) {
    if (row.id === "image") continue;
    const family = familyOf(row);
    if (!family) throw new Error(`${row.id} belongs to no sheet`);
    families.set(family, [...(families.get(family) ?? []), row]);
  }
  for (const [family, rows] of families) {
    const cells = [];
    for (const row of rows) {
      const look = composer.editor.newLook(row.id);
      const { pic } = composer.compose.fitFeature(look, 800, 500, composer.compose.defaultSpan(look));
      const reply = pic.svg ? await rasterInWindow(driver, pic.svg, 800, 500, 2, false) : { error: "empty" };
      cells.push(reply.error ? { name: row.name } : { name: row.name, data: reply.data });
    }
    const jpeg = await driver.executeAsyncScript(SHEET, cells, CELL, `${family.replace("-", " ")}: ${rows.length} kinds`);
    if (jpeg.startsWith("error:")) throw new Error(jpeg);
    const path = join(outDir, `${family}.jpg`);
    writeFileSync(path, Buffer.from(jpeg, "base64"));
    console.log(path);
  }

  await openEditor(driver);
  await shelfStrip(driver, "Land", "shelf-land.png");
  await shelfStrip(driver, "Danger", "shelf-danger.png");

  const space = await launchWithProject(running, world("space"), "The Reach.qlmr");
  await waitFor("the board", async () => (await space.driver.findElements(By.css(".qm-card"))).length > 0);
  await openEditor(space.driver);
  await shelfStrip(space.driver, "Space", "shelf-space.png");
} finally {
  for (const app of running) await app.quit();
  await composer.close();
}
