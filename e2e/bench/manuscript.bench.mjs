// The Manuscript of a finished novel (250,000 words in 250 scenes) opened in
// Edit mode with Line Editing and spelling on: the time from the click on
// the toolbar's Manuscript until the first screen is checked (flags and underlines painted on
// the beats in view), how long until every beat is checked, and the longest
// gap between frames while the rest is checked in idle time. Meant: the first
// screen under 1.5 s, no frame gap over 50 ms. Figures are printed, never judged.
import { randomUUID } from "node:crypto";
import { readFileSync } from "node:fs";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { heading, line } from "./lib/figures.mjs";

const SCENES = 250;
const WORDS_PER_SCENE = 1000;
const PER_CHAPTER = 10;

// Prose with a novel's spread of words, so that Line Editing finds what it would in one (a flag or two a
// paragraph, not one every other word): the common words of English between words of the British dictionary.
const COMMON = (
  "the the the and and of of to to a a in in was was he she it it that that his her with on for as at had " +
  "they but not from by we you all there were one when what said into up out no so then them could would"
).split(" ");
const DICTIONARY = readFileSync("/usr/share/hunspell/en_GB.dic", "utf8")
  .split("\n")
  .map((l) => l.split("/")[0])
  .filter((w) => /^[a-z]{3,10}$/.test(w))
  .filter((_, i) => i % 7 === 0);

function prose(seed, count) {
  let x = seed * 2654435761 + 1;
  const next = () => (x = (x * 1103515245 + 12345) >>> 0);
  const paragraphs = [];
  let words = [];
  for (let i = 0; i < count; i++) {
    const w = next() % 2 ? COMMON[next() % COMMON.length] : DICTIONARY[next() % DICTIONARY.length];
    words.push(words.length === 0 || /\.$/.test(words[words.length - 1]) ? w[0].toUpperCase() + w.slice(1) : w);
    if (i % 15 === 14) words[words.length - 1] += ".";
    if (i % 120 === 119 || i === count - 1) {
      if (!/\.$/.test(words[words.length - 1])) words[words.length - 1] += ".";
      paragraphs.push(`<p>${words.join(" ")}</p>`);
      words = [];
    }
  }
  return `<span data-beat-id="${randomUUID()}" style="display:none"></span>${paragraphs.join("")}`;
}

/** Every scene's first paragraph ends on a doubled word and a misspelling, so each beat has one of each to find. */
function novel() {
  const id = randomUUID();
  const chapter = (i) => `Chapter ${Math.floor(i / PER_CHAPTER) + 1}`;
  return {
    version: 2,
    containerId: randomUUID(),
    savedAt: "2026-01-05T09:00:00.000Z",
    planners: [
      {
        id,
        name: "The Long Tide",
        slotIds: [...Array.from({ length: SCENES }, () => -1), null],
        slotUids: [...Array.from({ length: SCENES }, () => randomUUID()), null],
        titles: [...Array.from({ length: SCENES }, (_, i) => `Scene ${i + 1}`), null],
        notes: [
          ...Array.from({ length: SCENES }, (_, i) => prose(i + 1, WORDS_PER_SCENE).replace("</p>", " Then the the harbuor.</p>")),
          null,
        ],
        slotChapterTags: [...Array.from({ length: SCENES }, (_, i) => chapter(i)), null],
        chapterOrder: Array.from({ length: SCENES / PER_CHAPTER }, (_, i) => `Chapter ${i + 1}`),
        chapterTitles: [...Array.from({ length: SCENES }, (_, i) => (i === 0 ? "Part One" : null)), null],
      },
    ],
    activeId: id,
    savedBy: "1.11.7",
  };
}

// In the page: opens the Manuscript (in Edit mode, as last left), then follows frame by frame what is painted. Answers the time to the first screen
// checked, the time of the last change of the flag count and of the underlined beats, and the frame times.
const MEASURE = `
  const done = arguments[arguments.length - 1];
  const frames = [];
  const beatOf = (r) => r.startContainer.parentElement?.closest("[data-beat-key]");
  const onScreen = (el) => { const r = el.getBoundingClientRect(); return r.bottom > 0 && r.top < innerHeight; };
  const painted = (name) => [...(CSS.highlights.get(name) ?? [])].map(beatOf).filter(Boolean);
  const countText = () => [...document.querySelectorAll(".qm-ms-format button")].find((b) => b.textContent.startsWith("Line Editing"))?.textContent ?? "";
  const open = document.querySelector(".qm-tb-view.is-manuscript");
  let first = null, firstLines = null, firstSpell = null, lastCount = "", lastCountAt = 0, lastSpell = 0, lastSpellAt = 0;
  const t0 = performance.now();
  open.click();
  const step = (t) => {
    frames.push(t);
    const now = performance.now();
    const shown = [...document.querySelectorAll(".qm-ms [data-beat-key]")].filter(onScreen);
    const flagged = new Set(painted("qm-lineedit-doc"));
    const spelled = new Set(painted("qm-spell"));
    if (firstLines === null && shown.length > 0 && shown.every((el) => flagged.has(el))) firstLines = now - t0;
    if (firstSpell === null && shown.length > 0 && shown.every((el) => spelled.has(el))) firstSpell = now - t0;
    if (first === null && firstLines !== null && firstSpell !== null) first = now - t0;
    const c = countText();
    if (c !== lastCount) { lastCount = c; lastCountAt = now - t0; }
    if (spelled.size !== lastSpell) { lastSpell = spelled.size; lastSpellAt = now - t0; }
    const settled = first !== null && now - t0 - Math.max(lastCountAt, lastSpellAt) > 4000;
    if (settled || now - t0 > 120000) return done({ first, firstLines, firstSpell, lastCountAt, lastCount, lastSpellAt, spelledBeats: lastSpell, frames, t0 });
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);`;

const { driver, app } = await (async () => {
  const running = [];
  const launched = await launchWithProject(running, novel(), "The Long Tide.qlmr");
  return { driver: launched.driver, app: running[0] };
})();
try {
  heading(`Manuscript in Edit mode: ${SCENES} scenes, ${(SCENES * WORDS_PER_SCENE).toLocaleString("en-GB")} words, checks on`);
  await driver.manage().setTimeouts({ script: 180000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0, 60000);
  // The view opens in the mode it was last left in.
  await driver.executeScript(`localStorage.setItem("doc-view-mode", "edit")`);
  await sleep(1500);
  const r = await driver.executeAsyncScript(MEASURE);
  const doneAt = Math.max(r.lastCountAt, r.lastSpellAt);
  let gap = 0;
  for (let i = 1; i < r.frames.length; i++) {
    const at = r.frames[i] - r.t0;
    if (at > r.first && r.frames[i - 1] - r.t0 < doneAt) gap = Math.max(gap, r.frames[i] - r.frames[i - 1]);
  }
  line("opened → the first frame drawn after it", r.frames[0] - r.t0);
  line("opened → first screen checked (flags and underlines)", r.first ?? NaN);
  line("   of which: Line Editing's flags on the first screen", r.firstLines ?? NaN);
  line("   of which: spelling's underlines on the first screen", r.firstSpell ?? NaN);
  line("opened → every beat's flags counted", r.lastCountAt);
  // Underlines are painted only near the screen, so this is the last one painted there, not the end of the whole check.
  line("opened → the last underline painted near the screen", r.lastSpellAt);
  line("longest frame gap while the rest is checked", gap);
  // QM_BENCH_GAPS=1 prints the longest gaps and when they came, to tell the checks' work from the view's own.
  if (process.env.QM_BENCH_GAPS) {
    const gaps = r.frames.slice(1).map((f, i) => [Math.round(f - r.frames[i]), Math.round(r.frames[i] - r.t0)]);
    console.log("   longest gaps [ms, at]:", JSON.stringify(gaps.sort((a, b) => b[0] - a[0]).slice(0, 12)));
  }
  console.log(`   (toolbar: "${r.lastCount}", beats underlined near the screen: ${r.spelledBeats} of ${SCENES})`);
} finally {
  await app.quit();
}
