#!/usr/bin/env node
// Takes the How-to Guide's step pictures from the built application, one
// fresh launch per row of the table below, and writes each as
// ui/public/guide/<guide>/<step>.webp through Debian's cwebp. Run it again
// whenever a pictured screen changes, and commit the pictures:
//   xvfb-run -a --server-args="-screen 0 1920x1200x24" dbus-run-session -- \
//     node scripts/guide-shots.mjs build/bin/quillmere [guide[/step] ...]
// Not part of CI; the guide's content test checks that every step without
// noPicture has its picture and every picture a step.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [binary, ...only] = process.argv.slice(2);
if (!binary) {
  console.error("usage: node scripts/guide-shots.mjs <quillmere binary> [guide[/step] ...]");
  process.exit(2);
}
process.env.QM_E2E_BINARY = resolve(binary);

const { launchWithProject } = await import("../e2e/lib/app.mjs");
const { hideCaret, sizeForScreenshots } = await import("../e2e/lib/shots.mjs");
const { pageAtRest, sleep, waitFor } = await import("../e2e/lib/wait.mjs");
const { capturePng, clickOn, menuChoice, waitForElement } = await import("../e2e/lib/guide.mjs");
const { guideProject } = await import("../e2e/lib/guideProject.mjs");
const { worldGuideProject } = await import("../e2e/lib/worldGuideProject.mjs");

const OPEN_WRITER = '.qm-card button[title="Open in the Beat Writer"]';

// The projects a picture may be taken on: its file name and what shows once it has opened.
const PROJECTS = {
  lighthouse: [guideProject, "The Lighthouse Year.qlmr", ".qm-card"],
  valley: [worldGuideProject, "The Valley Road.qlmr", ".qm-card"],
};

// The screenplay example, opened over the lighthouse project without saving it.
const DRACULA = [
  ["menu", "host-demo-dracula"],
  ["clickText", "button", "Open without Saving"],
  ["waitText", "The Last Coach"],
];

// Steps on the Location Map: open it, choose a location or a world, open a feature in
// the editor and bring one of its sections into view, step the timeline on.
const ON_MAP = [
  ["menu", "host-view-location-map"],
  ["wait", ".qm-locmap-pill"],
];
const pick = (name) => ["clickText", ".qm-locmap-names button", name];
const side = (label) => ["clickText", ".qm-locmap-side button", label];
const world = (name) => [
  ["clickText", ".qm-locmap-tabs button", name],
  ["wait", ".qm-locmap-pill"],
];
const change = (feature, section) => [
  ["clickText", '.qm-place-feature[title="Change this feature"]', feature],
  ["wait", ".wf-editor .wf-section"],
  ["show", ".wf-editor .wf-section h3", section],
];
const timelineAt = (steps) => [
  ["clickText", ".qm-locmap button", "Timeline"],
  ["wait", '.qm-locmap-band [aria-label="Next scene"]'],
  ...Array.from({ length: steps }, () => ["click", '.qm-locmap-band [aria-label="Next scene"]']),
];

// guide, step, what to do on the project (["menu", event, detail?] as the shell sends a
// menu choice, ["click", css], ["clickText", css, text], ["wait", css], ["waitText", text], ["show", css, text]
// to scroll it into view), what to wait for, what to capture ("window" or an element,
// cropped to the window), the project (the lighthouse one when left out), and "live"
// when the screen keeps moving (weather, running water), so it is not waited on to rest.
const SHOTS = [
  ["tour", "s01", [], ".qm-card", "window"],
  ["tour", "s03", [["menu", "host-view-shelf"]], ".qm-dock-tabs", "window"],
  ["tour", "s04", [["click", OPEN_WRITER]], '[aria-label="Beat prose"]', "window"],
  ["beat-card", "s01", [], ".qm-card", ".qm-card"],
  ["tour", "s11", [["menu", "host-cmm-matrix"]], null, "window"],
  ["tour", "s12", [["menu", "host-view-pp"]], null, "window"],
  ["tour", "s13", [["menu", "host-filter-matrix"]], null, "window"],
  ["tour", "s17", [["clickText", "button", "Glance"]], null, "window"],
  ["tour", "s19", [["menu", "host-probe-search"]], null, "window"],
  ["keep-safe", "s03", [["menu", "host-restore-backup"]], null, "window"],
  ["settings", "s01", [["menu", "host-open-settings"]], null, "window"],
  ["settings", "s03", [["menu", "host-edit-shortcuts"]], null, "window"],
  ["outline", "s04", [["menu", "host-tmpl-structures"]], null, "window"],
  ["outline", "s08", [["menu", "host-view-shelf"]], ".qm-dock-tabs", "window"],
  ["non-linear", "s16", [["click", ".qm-tb-view.is-group"]], null, "window"],
  ["tracks-boards", "s02", [["clickText", "button", "The Lighthouse Year"]], null, "window"],
  ["arc-matrix", "s01", [["click", 'button[aria-label="Arcs"]']], null, "window"],
  ["mystery", "s04", [["menu", "host-view-kn"]], null, "window"],
  ["mystery", "s08", [["menu", "host-view-sq"]], null, "window"],
  ["organising", "s03", [["click", ".qm-tb-view.is-group"]], null, "window"],
  ["tracks-boards", "s06", [["clickText", "button", "Tracks"]], null, "window"],
  ["arcs-explained", "s01", [["menu", "host-view-sq"]], null, "window"],
  ["character-profile", "s01", [["menu", "host-char-profiles"]], null, "window"],
  ["character-map", "s01", [["menu", "host-cmm-tree"]], null, "window"],
  ["conflict-scenes", "s02", [["menu", "host-cmm-matrix"]], null, "window"],
  ["places-research", "s01", [["menu", "host-view-locations"]], null, "window"],
  ["location-map", "s01", [["menu", "host-view-location-map"]], null, "window"],
  ["story-time", "s05", [["menu", "host-view-timeline"]], null, "window"],
  ["continuity", "s01", [["menu", "host-view-continuity"]], null, "window"],
  ["reading-waveform", "s01", [], ".qm-wave-strip", ".qm-wave-strip"],
  ["deadline", "s01", [["menu", "host-view-wc"]], null, "window"],
  ["deadline", "s04", [["menu", "host-view-pomodoro"]], null, "window"],
  ["beat-writer", "s01", [["click", OPEN_WRITER]], '[aria-label="Beat prose"]', "window"],
  ["capture-ideas", "s01", [["menu", "host-add-note"]], null, "window"],
  ["reports", "s01", [["menu", "host-open-reports", "health"]], null, "window"],
  ["dialogue", "s01", [["menu", "host-open-reports", "dialogue"]], null, "window"],
  ["writing-record", "s01", [["menu", "host-open-reports", "record"]], null, "window"],
  [
    "objects",
    "s01",
    [
      ["click", 'button[aria-label="More"]'],
      ["wait", ".qm-more-tile"],
      ["clickText", ".qm-more-tile", "Objects"],
    ],
    null,
    "window",
  ],
  ["stem-studio", "s01", [["menu", "host-open-stem-studio"]], null, "window"],
  ["line-editing", "s01", [["click", OPEN_WRITER]], '[aria-label="Beat prose"]', "window"],
  ["writing-time", "s01", [["menu", "host-view-schedule"]], null, "window"],
  ["collaborate", "s01", [["menu", "host-file-save-collab"]], null, "window"],
  ["places-research", "s03", [["menu", "host-file-bible"]], null, "window"],
  ["scrivener-export", "s01", [["menu", "host-file-export"]], null, "window"],
  ["templates", "s01", [["menu", "host-tmpl-scene"]], null, "window"],
  ["export", "s01", [["menu", "host-file-compile-manuscript"]], null, "window"],
  ["tour", "s21", [["menu", "host-tour"]], ".qm-tour-card", "window"],
  [
    "getting-started",
    "s05",
    [
      ["menu", "host-demo-oz"],
      ["clickText", "button", "Open without Saving"],
      ["waitText", "The Wonderful Wizard of Oz"],
    ],
    ".qm-card",
    "window",
  ],
  ["script-pages", "s01", [...DRACULA, ["click", ".qm-tb-view.is-manuscript"]], ".qm-pages-runtime", "window"],
  ["script-compile", "s01", [...DRACULA, ["menu", "host-file-compile-manuscript"]], null, "window"],
  ["location-map", "s02", ON_MAP, ".qm-locmap-pill", "window", "valley"],
  ["journey-times", "s01", [...ON_MAP, pick("Harbour"), side("+ Route")], ".qm-locmap-routeform", "window", "valley"],
  ["journey-times", "s02", [...ON_MAP, pick("Mill")], ".qm-locmap-place", "window", "valley"],
  ["journey-times", "s03", [...ON_MAP, pick("Keep")], ".qm-locmap-place", "window", "valley"],
  [
    "journey-times",
    "s04",
    [...ON_MAP, ["clickText", ".qm-locmap-seg button, .qm-locmap button", "Km"]],
    ".qm-locmap-pill",
    "window",
    "valley",
  ],
  ["route-features", "s01", [...ON_MAP, pick("Harbour")], ".qm-locmap-place", "window", "valley"],
  ["route-features", "s02", [...ON_MAP, pick("Harbour"), side("+ Feature")], ".wf-editor", "window", "valley", "live"],
  ["route-features", "s03", [...ON_MAP, pick("Keep"), ...change("Mill Brook", "The journey")], ".wf-editor", "window", "valley", "live"],
  ["route-features", "s04", [...ON_MAP, pick("Keep"), ["show", ".qm-place-features", ""]], ".qm-locmap-place", "window", "valley"],
  [
    "weather-chapters",
    "s01",
    [...ON_MAP, pick("Harbour"), side("+ Feature"), ["wait", ".wf-editor"], ["clickText", ".wf-editor button", "Weather"]],
    ".wf-editor",
    "window",
    "valley",
    "live",
  ],
  ["weather-chapters", "s02", [...ON_MAP, pick("Keep"), ...change("autumn storm", "When")], ".wf-editor", "window", "valley", "live"],
  ["weather-chapters", "s03", [...ON_MAP, ...timelineAt(4)], ".qm-locmap-band", "window", "valley", "live"],
  ["map-timeline", "s01", [...ON_MAP, ...timelineAt(0)], ".qm-locmap-band", "window", "valley"],
  ["map-timeline", "s02", [...ON_MAP, ...timelineAt(2)], ".qm-locmap-band", "window", "valley"],
  ["map-timeline", "s03", [...ON_MAP, ...timelineAt(0), pick("Keep")], ".qm-locmap-place", "window", "valley"],
  ["space-journeys", "s01", [...ON_MAP, ...world("The Reach"), world("The Reach")[0]], ".qm-locmap-editor", "window", "valley"],
  [
    "space-journeys",
    "s02",
    [...ON_MAP, ...world("The Reach"), world("The Reach")[0], ["clickText", ".qm-locmap-editor button", "+ Craft"]],
    ".qm-locmap-editor",
    "window",
    "valley",
  ],
  ["space-journeys", "s03", [...ON_MAP, ...world("The Reach"), pick("Kell Station")], ".qm-locmap-place", "window", "valley"],
];

// Pictures stand at most this wide; the guide draws them at its column's width or half their own beside the text.
const MAX_WIDTH = 960;

async function run(driver, [kind, ...args]) {
  if (kind === "menu") return menuChoice(driver, args[0], args[1] ?? null);
  if (kind === "wait") return waitForElement(driver, args[0]);
  if (kind === "waitText")
    return waitFor(args[0], () => driver.executeScript(`return document.body.innerText.includes(arguments[0])`, args[0]));
  if (kind === "show") {
    const shown = await driver.executeScript(
      `const el = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.includes(arguments[1]));
       el?.scrollIntoView({ block: "start" });
       return Boolean(el);`,
      args[0],
      args[1],
    );
    if (!shown) throw new Error(`nothing to show for ${args.join(" ")}`);
    return;
  }
  const clicked = kind === "click" ? await clickOn(driver, args[0]) : await clickOn(driver, args[0], args[1]);
  if (!clicked) throw new Error(`nothing to click for ${args.join(" ")}`);
}

function toWebp({ png, crop }, out) {
  const tmp = mkdtempSync(join(tmpdir(), "qm-guide-shot-"));
  try {
    const src = join(tmp, "shot.png");
    writeFileSync(src, png);
    if (crop) execFileSync("convert", [src, "-crop", `${crop.w}x${crop.h}+${crop.x}+${crop.y}`, "+repage", src]);
    const width = Number(execFileSync("identify", ["-format", "%w", src], { encoding: "utf8" }));
    const resize = width > MAX_WIDTH ? ["-resize", String(MAX_WIDTH), "0"] : [];
    mkdirSync(dirname(out), { recursive: true });
    execFileSync("cwebp", ["-quiet", "-q", "72", "-m", "6", ...resize, src, "-o", out]);
  } finally {
    rmSync(tmp, { recursive: true, force: true });
  }
}

const wanted = (guide, step) => only.length === 0 || only.includes(guide) || only.includes(`${guide}/${step}`);
const failed = [];
for (const [guide, step, actions, ready, capture, on = "lighthouse", moving = null] of SHOTS.filter(([g, s]) => wanted(g, s))) {
  const running = [];
  try {
    const [project, file, opened] = PROJECTS[on];
    const { driver } = await launchWithProject(running, project(), file);
    await sizeForScreenshots(driver);
    await waitForElement(driver, opened);
    await hideCaret(driver);
    for (const action of actions) {
      await run(driver, action);
      await sleep(150);
    }
    if (ready) await waitForElement(driver, ready);
    // Panels and dialogs slide in; the picture waits for them to settle. A moving
    // screen never rests, so it is given time to draw instead.
    await sleep(moving === "live" ? 2500 : 500);
    if (moving !== "live") await pageAtRest(driver);
    const out = join(here, "..", "ui", "public", "guide", guide, `${step}.webp`);
    toWebp(await capturePng(driver, capture), out);
    console.log(out);
  } catch (err) {
    failed.push(`${guide}/${step}`);
    console.error(`${guide}/${step}: ${err instanceof Error ? err.message : err}`);
  } finally {
    for (const app of running) await app.quit();
  }
}
if (failed.length) {
  console.error(`pictures not taken: ${failed.join(", ")}`);
  process.exit(1);
}
