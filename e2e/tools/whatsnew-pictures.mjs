// Makes What's New's pictures from the application's own screens: for each
// entry whose feature this build has, the real window showing it (a few set
// up here, the rest taken from the documentation's screenshots, which come
// from the real window too), scaled to the dialog's 16:9 frame and encoded as
// WebP by the shell's own encoder; and the fallback picture shown for every
// other entry. Fuller pictures can replace any of these files under the same
// names.
//
//   node e2e/tools/whatsnew-pictures.mjs [OUTDIR]   (default ui/public/whatsnew)
//
// Needs QM_E2E_BINARY, an X display and a session bus, as the tests do
// (scripts/make-whatsnew-pictures.sh sets them up).
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, reloadPage } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { libraryProject } from "../lib/library.mjs";
import { hoverTemplate, menuTemplates, templatesProject } from "../lib/templates.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const docsScreens = join(here, "..", "..", "docs", "screenshots");
const outDir = resolve(process.argv[2] ?? join(here, "..", "..", "ui", "public", "whatsnew"));
const WIDTH = 1120;
const HEIGHT = 630;

// The fallback: the mark's feather over the mere's waves on the dialog's slate.
const FALLBACK_SVG = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1120 630" width="1120" height="630">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0.4" y2="1">
      <stop offset="0" stop-color="#3d5a80"/><stop offset="1" stop-color="#22303f"/>
    </linearGradient>
  </defs>
  <rect width="1120" height="630" fill="url(#sky)"/>
  <g fill="none" stroke-linecap="round">
    <path d="M-20 470 C 80 430, 160 430, 260 470 S 440 510, 540 470 S 720 430, 820 470 S 1000 510, 1140 470" stroke="#0ea5e9" stroke-width="10" opacity="0.9"/>
    <path d="M-20 520 C 80 480, 160 480, 260 520 S 440 560, 540 520 S 720 480, 820 520 S 1000 560, 1140 520" stroke="#38bdf8" stroke-width="6" opacity="0.45"/>
    <path d="M-20 565 C 80 525, 160 525, 260 565 S 440 605, 540 565 S 720 525, 820 565 S 1000 605, 1140 565" stroke="#8fb0da" stroke-width="4" opacity="0.3"/>
  </g>
  <g transform="translate(420 90) scale(4.6)">
    <path d="M17 47 C 17 33, 27 17, 53 7 C 53 15, 50 21, 45 25 L 49 25 C 45 32, 40 35, 35 38 L 39 38 C 33 44, 26 47, 17 47 Z" fill="#8fb0da"/>
    <path d="M13 52 L 46 16" fill="none" stroke="#eceae6" stroke-width="2" stroke-linecap="round"/>
  </g>
</svg>`;

// The entries whose screen the documentation already shows (`make screenshots`), by picture.
const FROM_DOCS = [
  ["bands.webp", "arc-band.png"],
  ["location-world.webp", "location-map-space.png"],
  ["location-map.webp", "location-map-real.png"],
  ["character-map.webp", "charmap-onion.png"],
  ["stem-studio.webp", "stem-studio.png"],
  ["line-editing.webp", "manuscript-lineedit.png"],
  ["development-synchronisation.webp", "editorial-changes.png"],
  ["stems.webp", "notes-stems.png"],
  ["manuscript-annotations.webp", "manuscript-notes.png"],
  ["gap-placeholders.webp", "beat-notes-gap.png"],
  ["auto-backup.webp", "restore-browse.png"],
  ["arc-matrix.webp", "arcs-matrix.png"],
  ["writing-reports.webp", "reports-health.png"],
  ["writing-proof-records.webp", "writing-record.png"],
];

/** Draws an image address at the picture's size in the page and has the shell encode it; answers the WebP bytes. */
async function webpOf(app, src) {
  const png = await app.driver.executeAsyncScript(
    `const [src, w, h, done] = arguments;
     const img = new Image();
     img.onload = () => {
       const c = document.createElement("canvas");
       c.width = w;
       c.height = h;
       // Cover the frame as the dialog does: scale to fill, crop the overflow evenly.
       const s = Math.max(w / img.width, h / img.height);
       const dw = img.width * s, dh = img.height * s;
       c.getContext("2d").drawImage(img, (w - dw) / 2, (h - dh) / 2, dw, dh);
       done(c.toDataURL("image/png").split(",")[1]);
     };
     img.onerror = () => done(null);
     img.src = src;`,
    src,
    WIDTH,
    HEIGHT,
  );
  if (!png) throw new Error("the page could not draw the picture");
  const reply = await app.call("encode_webp", { pngBase64: png, quality: 82 });
  if (!reply.ok) throw new Error(`encode_webp: ${reply.error}`);
  return Buffer.from(reply.value.data, "base64");
}

function save(name, bytes) {
  const path = join(outDir, name);
  writeFileSync(path, bytes);
  console.log(path);
}

async function windowPicture(app) {
  await pageAtRest(app.driver);
  return webpOf(app, `data:image/png;base64,${await app.driver.takeScreenshot()}`);
}

async function sized(app) {
  try {
    await app.driver.manage().window().setRect({ width: 1600, height: 900 });
  } catch {
    // The window keeps the size it opened with; the picture is cropped to fit.
  }
}

/** One track with one scene whose prose is still to be written. */
function ferryProject() {
  const id = "6d2b8e41-3c5a-4f7e-9b10-2a4c6e8f0d13";
  return {
    version: 2,
    containerId: "1f3e5a7c-9b2d-4e6f-8a0c-2e4f6a8c0b15",
    planners: [
      {
        id,
        name: "The Ferry",
        slotIds: [-1, -1, null],
        slotUids: [`${id}-c0`, `${id}-c1`, null],
        titles: ["The last crossing", "The far bank", null],
        statuses: ["draft1", null, null],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: id,
    savedBy: "1.11.7",
  };
}

async function sheetButton(driver, text) {
  return waitFor(`the button "${text}"`, async () => {
    for (const b of await driver.findElements(By.css(".bw-sheet button"))) {
      if ((await b.getText()).trim() === text) return b;
    }
    return null;
  });
}

async function typeInto(editor, text) {
  await editor.sendKeys(text);
  await waitFor("the typed text", async () => (await editor.getText()).includes(text.trim()));
}

async function saveTake(driver, name) {
  await (await sheetButton(driver, "+ Save new take")).click();
  const field = await waitFor(
    "the take's name field",
    async () => (await driver.findElements(By.css('input[aria-label="Name this take"]')))[0],
  );
  await field.sendKeys(name);
  await (await sheetButton(driver, "Save")).click();
  await waitFor(`the take "${name}"`, () =>
    driver.executeScript(
      `return [...document.querySelectorAll(".qm-versions-take .qm-versions-label")].some((el) => el.textContent === arguments[0])`,
      name,
    ),
  );
}

mkdirSync(outDir, { recursive: true });
const running = [];
try {
  const plain = await launchApp();
  running.push(plain);
  save("fallback.webp", await webpOf(plain, `data:image/svg+xml;base64,${Buffer.from(FALLBACK_SVG).toString("base64")}`));
  for (const [name, screen] of FROM_DOCS) {
    save(name, await webpOf(plain, `data:image/png;base64,${readFileSync(join(docsScreens, screen)).toString("base64")}`));
  }

  // Card Dock: pinned under a board, on Favourites.
  {
    const { app, driver } = await launchWithProject(running, libraryProject(), "The Salt House.qlmr");
    await sized(app);
    await waitFor("the board's cards", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);
    await driver.executeScript(`localStorage.setItem("qm-favourites", JSON.stringify([1, 12, 21, 18, 36, 5, 9, 27]))`);
    await reloadPage(driver);
    // A new page starts at the Welcome screen; the project comes back from its recent tile.
    const tile = await waitFor(
      "the project's recent tile",
      async () => (await driver.findElements(By.css('[data-recent-path$="/The Salt House.qlmr"]')))[0],
    );
    await tile.click();
    await waitFor("the board again", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);
    await driver.findElement(By.css(".qm-dock-tab")).click();
    await waitFor("the pinned dock", async () => (await driver.findElements(By.css(".qm-dock-pinned"))).length === 1);
    await waitFor("the favourites", async () => (await driver.findElements(By.css(".qm-dock-grid .qm-dock-tile"))).length >= 5);
    save("card-dock.webp", await windowPicture(app));
  }

  // Stack Templates: the panel with a template's beats in its preview.
  {
    const { app, driver } = await launchWithProject(running, templatesProject(), "The Lighthouse Year.qlmr");
    await sized(app);
    await waitFor("the board's cards", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);
    await menuTemplates(driver, "host-tmpl-structures");
    await hoverTemplate(driver, "Hero's Journey (12 Stages)");
    save("templates.webp", await windowPicture(app));
  }

  // Draft Versions and Takes: a beat in the Beat Writer with two takes kept.
  {
    const { app, driver } = await launchWithProject(running, ferryProject(), "The Ferry.qlmr");
    await sized(app);
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const editor = await openBeatWriter(driver, 0);
    await typeInto(editor, "The ferryman counted them twice and said nothing. The river was high with the spring melt, and the rope sang.");
    await clickTool(driver, "Versions");
    await waitFor("the Drafts & takes panel", async () => (await driver.findElements(By.css('[aria-label="Drafts & takes"]'))).length > 0);
    await saveTake(driver, "Silent ferryman");
    await editor.click();
    await typeInto(editor, " Then he spat into the water and took their coins.");
    await saveTake(driver, "He spits");
    save("versions.webp", await windowPicture(app));
  }
} finally {
  for (const app of running) await app.quit();
}
