// Screenshots of the application's looks, light and dark: the board with its
// toolbar, the toolbar's More drawer, the Revision History list, the stack
// viewer, the Beat Writer, the Chapters view and the Manuscript (also with its
// page switched to the other look). Beside each picture, NAME.json gives the
// place of the part it shows and the text on it whose contrast with what lies
// behind it is under 4.5:1.
//
//   node e2e/tools/looks.mjs OUTDIR
//
// Needs QM_E2E_BINARY, an X display and a session bus, as the tests do.
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { By } from "selenium-webdriver";
import { launchWithProject, makeDirs } from "../lib/app.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { sizeForScreenshots } from "../lib/shots.mjs";

const BOARD_ID = "4a7c1e90-2d3b-4f6e-8a15-9b0c3d2e1f58";

const LONG_SYNOPSIS =
  "Mara finds her mother's letter sewn into the lining of the coat, reads it twice by the stove and burns it before Tomas wakes, keeping only the last line.";

// [title, synopsis, characters, stage, colour, chapter, mode, stack titles].
// Among them: synopses that run past their box by length and by lines, a card
// too full for its height, research cards, a card in the writer's colour, a
// stack, and a scene outside every chapter with a title too long for its card.
const SCENES = [
  ["The letter", LONG_SYNOPSIS, ["Mara", "Tomas", "Ilse", "The innkeeper"], "draft2", null, "The Coat", null, null],
  ["Snow on the pass", "The road closes behind them; there is no going back to the valley.", ["Mara", "Tomas"], "wip", null, "The Coat", null, ["The border post", "Papers, please"]],
  ["The inn at dusk", "A fire.\nA welcome.\nA room.\nA key.\nA lock.", ["Tomas"], null, "accent:#1d3866", "The Inn", null, null],
  ["Research: old roads", "Maps of the pass from before the dam, and what the guides say about the winter route.", [], null, null, "The Inn", "research", null],
  [null],
  ["A knock at night", "Someone asks for Mara by her childhood name.", ["Mara"], "draft1", "fill:#ffe08f", "Knock", null, null],
  ["The ledger", "Tomas reads the innkeeper's ledger by candlelight and finds their names.", ["Tomas"], "done", null, "Knock", null, null],
  ["What the river kept, as told by everyone who was at the crossing that spring", "An old drowning, told differently by everyone.", ["Ilse", "Brother Anselm"], null, null, "Knock", null, null],
  ["Morning", "", [], null, null, null, "research", null],
  [null],
  ["The ferryman's account of the crossing, as he told it years later", "The ferryman remembers the night differently, and his version is the one the village believes.", [], null, null, null, null, null],
];

const PROSE = [
  "<p>The coat was heavier than it should have been. Mara had worn it across two winters without noticing, the way one stops noticing a limp.</p><p>She found the seam with her thumb, a ridge of stitches tighter and newer than the rest, and knew before she cut it that the letter would be in her mother’s hand.</p><p>“You were always going to come back for this,” it began.</p>",
  "<p>The road closed behind them.</p>",
  "<p>The innkeeper had made up the room before they knocked.</p>",
  null,
  null,
  "<p>Three knocks, then a name nobody had used for twenty years.</p>",
  "<p>The ledger smelled of smoke.</p>",
  "<p>Everyone told it differently.</p>",
  null,
  null,
  null,
];

function showcase() {
  const at = (fn) => SCENES.map(fn);
  const board = {
    id: BOARD_ID,
    name: "The Winter Road",
    slotIds: at((s) => (s[0] === null ? null : -1)),
    slotUids: at((s, i) => (s[0] === null ? null : `${BOARD_ID}-c${i}`)),
    titles: at((s) => s[0] ?? null),
    slotSynopses: at((s) => s[1] || null),
    sceneChars: at((s) => (s[2]?.length ? s[2] : null)),
    statuses: at((s) => s[3] ?? null),
    sceneColors: at((s) => s[4] ?? null),
    slotChapterTags: at((s) => s[5] ?? null),
    slotModes: at((s) => (s[0] === null ? null : (s[6] ?? "writing"))),
    notes: PROSE,
    chapterTitles: ["Part One", null, null, null, null, "Part Two", null, null, null, null, null],
    chapterOrder: ["The Coat", "The Inn", "Knock"],
    slotStacks: at((s) => (s[7] ? s[7].map(() => -1) : null)),
    stackUids: at((s, i) => (s[7] ? s[7].map((_, j) => `${BOARD_ID}-s${i}-${j}`) : null)),
    stackTitles: at((s) => s[7] ?? null),
  };
  return { version: 2, containerId: "7b2e4c61-1d3a-4e5f-9a8b-0c1d2e3f4a5b", planners: [board], activeId: BOARD_ID, savedBy: "1.11.7" };
}

// Runs in the page: every visible run of text whose colour, laid over the
// backgrounds behind it, has a contrast under 4.5:1. Disabled controls and
// text hidden by opacity 0 do not count; placeholders do.
const AUDIT = `
  const parse = (c) => {
    const m = /rgba?\\(([^)]+)\\)/.exec(c || "");
    if (!m) return null;
    const p = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
    return { r: p[0], g: p[1], b: p[2], a: p.length > 3 ? p[3] : 1 };
  };
  const over = (top, under) => {
    const a = top.a + under.a * (1 - top.a);
    if (a === 0) return { r: 0, g: 0, b: 0, a: 0 };
    const mix = (k) => (top[k] * top.a + under[k] * under.a * (1 - top.a)) / a;
    return { r: mix("r"), g: mix("g"), b: mix("b"), a };
  };
  const lum = (c) => {
    const ch = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
  };
  const ratio = (a, b) => { const x = lum(a), y = lum(b); return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05); };
  const hex = (c) => "#" + [c.r, c.g, c.b].map((v) => Math.round(v).toString(16).padStart(2, "0")).join("");
  // The backgrounds from the element up to the root, laid over white; a
  // background image (a gradient) counts as not knowable and is skipped.
  const ground = (el) => {
    const layers = [];
    let opacity = 1;
    for (let e = el; e; e = e.parentElement) {
      const s = getComputedStyle(e);
      opacity *= Number(s.opacity);
      if (s.backgroundImage !== "none" && !s.backgroundImage.startsWith("linear-gradient(to top")) return { unknown: true };
      // A button left to the desktop theme is drawn by it, not in these colours.
      if (s.borderTopStyle === "outset" && s.backgroundColor === "rgb(192, 192, 192)") return { unknown: true };
      const c = parse(s.backgroundColor);
      if (c && c.a > 0) layers.push(c);
      if (c && c.a === 1) break;
    }
    let bg = { r: 255, g: 255, b: 255, a: 1 };
    for (let i = layers.length - 1; i >= 0; i--) bg = over(layers[i], bg);
    return { bg, opacity };
  };
  const seen = new Set();
  const out = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const fields = [...document.querySelectorAll("input, textarea")];
  const items = [];
  for (let n = walker.nextNode(); n; n = walker.nextNode()) if (n.textContent.trim()) items.push({ el: n.parentElement, text: n.textContent.trim(), placeholder: false });
  for (const f of fields) {
    if (f.value && f.value.trim()) items.push({ el: f, text: f.value.trim(), placeholder: false });
    else if (f.placeholder) items.push({ el: f, text: f.placeholder, placeholder: true });
  }
  for (const { el, text, placeholder } of items) {
    if (!el || el.closest("[disabled], [aria-hidden='true'], option, script, style")) continue;
    const box = el.getBoundingClientRect();
    if (box.width === 0 || box.height === 0 || box.bottom < 0 || box.top > innerHeight || box.right < 0 || box.left > innerWidth) continue;
    // Text under another layer (the Beat Writer, the Manuscript, a dialog) is not on show.
    const top = document.elementFromPoint(Math.min(Math.max(box.left + Math.min(box.width, 12) / 2, 0), innerWidth - 1), Math.min(Math.max(box.top + box.height / 2, 0), innerHeight - 1));
    if (top && !el.contains(top) && !top.contains(el)) continue;
    const style = getComputedStyle(el, placeholder ? "::placeholder" : null);
    if (style.visibility === "hidden") continue;
    const g = ground(el);
    if (g.unknown || g.opacity < 0.05) continue;
    const fg = parse(style.color);
    if (!fg) continue;
    const shown = over({ ...fg, a: fg.a * (placeholder ? Number(style.opacity || 1) : 1) }, g.bg);
    const r = ratio(shown, g.bg);
    const key = el.className + "|" + hex(shown) + "|" + hex(g.bg);
    if (r < 4.5 && !seen.has(key)) {
      seen.add(key);
      out.push({ text: text.slice(0, 40), cls: String(el.className || el.tagName), placeholder, fg: hex(shown), bg: hex(g.bg), ratio: Math.round(r * 100) / 100, opacity: Math.round(g.opacity * 100) / 100 });
    }
  }
  return out;
`;

// A picture of the window, and beside it the place of `focus` (the part the
// picture is about, for cropping) and the text on show under 4.5:1.
async function shoot(driver, dir, name, focus = null) {
  writeFileSync(join(dir, `${name}.png`), Buffer.from(await driver.takeScreenshot(), "base64"));
  const rect = focus
    ? await driver.executeScript(
        `const b = document.querySelector(arguments[0])?.getBoundingClientRect();
         return b ? { x: Math.round(b.left), y: Math.round(b.top), width: Math.round(b.width), height: Math.round(b.height) } : null;`,
        focus,
      )
    : null;
  const low = await driver.executeScript(AUDIT);
  writeFileSync(join(dir, `${name}.json`), JSON.stringify({ focus, rect, low }, null, 2) + "\n");
  console.log(`${dir.split("/").pop()} ${name}: ${low.length} text runs under 4.5:1`);
}

async function settle(driver, ms = 500) {
  await driver.executeScript("return document.fonts.ready.then(() => true)");
  await sleep(ms);
}

const byCss = (driver, css) => driver.findElement(By.css(css));

async function clickCss(driver, css) {
  await driver.executeScript(`document.querySelector(arguments[0]).click()`, css);
}

async function run(out, theme, running) {
  const dir = join(out, theme);
  mkdirSync(dir, { recursive: true });
  const dirs = makeDirs();
  mkdirSync(dirs.appData, { recursive: true });
  writeFileSync(join(dirs.appData, "qm-settings-v1.json"), JSON.stringify({ appearance: { themeMode: theme === "dark" ? "obsidian" : "light" } }));
  const { driver } = await launchWithProject(running, showcase(), "The Winter Road.qlmr", dirs);
  await sizeForScreenshots(driver);
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-card"))).length > 3);
  await waitFor(`the ${theme} look`, () =>
    driver.executeScript(`return document.documentElement.classList.contains("theme-obsidian") === arguments[0]`, theme === "dark"),
  );
  await settle(driver);

  await shoot(driver, dir, "board", ".qm-toolbar");

  // The More drawer of the toolbar.
  const more = await driver.findElements(By.css(".qm-tb-more"));
  if (more.length > 0) {
    await more[0].click();
    await settle(driver, 300);
    await shoot(driver, dir, "toolbar-more", ".qm-more");
    await more[0].click();
    await sleep(200);
  }

  // The Revision History list, once an edit has settled into a revision.
  await clickCss(driver, ".qm-lane .qm-add-card");
  await sleep(2600);
  await byCss(driver, '[aria-label="Revision History"]').then((b) => b.click());
  await waitFor("the revision list", async () => (await driver.findElements(By.css(".qm-history-row"))).length > 0, 8000);
  await settle(driver, 300);
  await shoot(driver, dir, "history", ".qm-history");
  await clickCss(driver, ".qm-history-close");
  await sleep(200);

  // The stack viewer of the stacked card.
  await clickCss(driver, '[data-slot="1"] [title="See the 3 cards in this stack"]');
  await waitFor("the stack viewer", async () => (await driver.findElements(By.css(".qm-sv-col"))).length === 3);
  await settle(driver, 400);
  await shoot(driver, dir, "stack-viewer", ".qm-sv");
  await clickCss(driver, ".qm-sv-close");
  await sleep(300);

  // The Beat Writer on the first card.
  await clickCss(driver, '[data-slot="0"] .qm-expand');
  await waitFor("the Beat Writer", async () => (await driver.findElements(By.css(".bw-editor"))).length > 0);
  await settle(driver, 600);
  await shoot(driver, dir, "beat-writer");
  await clickCss(driver, ".bw-close");
  await waitFor("the Beat Writer to close", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);

  // The Chapters view, with the Unallocated Scenes below.
  await clickCss(driver, ".qm-tb-view.is-group");
  await waitFor("the chapters", async () => (await driver.findElements(By.css(".qm-chapter"))).length > 0);
  await settle(driver);
  await shoot(driver, dir, "chapters", ".qm-pool");

  // The Manuscript.
  await clickCss(driver, ".qm-tb-view.is-manuscript");
  await waitFor("the manuscript", async () => (await driver.findElements(By.css(".qm-ms [data-beat-key]"))).length > 0);
  await settle(driver, 800);
  await shoot(driver, dir, "manuscript");
  // Its sun and moon button turns the page to the other look.
  await driver.findElement(By.xpath("//button[@aria-label='Dark page' or @aria-label='Light page']")).click();
  await settle(driver, 400);
  await shoot(driver, dir, "manuscript-other-page");
}

async function main() {
  if (!process.argv[2]) throw new Error("usage: node e2e/tools/looks.mjs OUTDIR");
  const out = resolve(process.argv[2]);
  const running = [];
  try {
    for (const theme of ["light", "dark"]) await run(out, theme, running);
  } finally {
    for (const app of running) await app.quit();
  }
}

await main();
