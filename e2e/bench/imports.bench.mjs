// A long novel's outline brought in from the File menu in the real window:
// 250,000 words of prose as OPML notes and as MultiMarkdown. Timed from the
// moment the page has the file's text (the import's own mark) to the first
// frame that shows the new board. Meant: under 500 ms. Each round starts the
// application afresh.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { IMPORT_OUTLINE_KEYS, launchTrialForImport } from "../lib/importFiles.mjs";
import { pressKeys } from "../lib/keys.mjs";
import { chooseInOpenDialog } from "../lib/openDialog.mjs";
import { heading, line, median } from "./lib/figures.mjs";

const ROUNDS = Number(process.env.QM_BENCH_ROUNDS ?? 3);
const WORDS = "the harbour light fell across her hands while the ferry turned slowly toward home".split(" ");

// 50 chapters of 20 scenes, 250 words of prose each in five paragraphs.
function scenesProse() {
  let w = 0;
  const para = () => Array.from({ length: 50 }, () => WORDS[w++ % WORDS.length]).join(" ");
  return Array.from({ length: 50 }, () => Array.from({ length: 20 }, () => Array.from({ length: 5 }, para)));
}

const escapeAttr = (t) => t.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/\n/g, "&#10;");
const prose = scenesProse();
const FILES = {
  "long.opml": [
    '<?xml version="1.0" encoding="UTF-8"?><opml version="2.0"><head><title>Long Book</title></head><body>',
    ...prose.map(
      (ch, c) =>
        `<outline text="Chapter ${c + 1}">${ch.map((sc, s) => `<outline text="Scene ${s + 1}" _note="${escapeAttr(sc.join("\n\n"))}"/>`).join("")}</outline>`,
    ),
    "</body></opml>",
  ].join("\n"),
  "long.md": prose
    .map((ch, c) => `# Chapter ${c + 1}\n\n${ch.map((sc, s) => `## Scene ${s + 1}\n\n${sc.join("\n\n")}\n`).join("\n")}`)
    .join("\n"),
};

// Waits for the frame that shows the imported (unsaved) board, and answers with the time from the import's mark.
// The day's word record may have touched the open project meanwhile; its question is answered in the frame it shows.
const MEASURE = `
  const done = arguments[arguments.length - 1];
  const t0 = performance.now();
  let asked = false;
  const step = () => {
    const mark = performance.getEntriesByName("qm-import-outline")[0];
    const discard = [...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent.includes("without Saving"));
    if (mark && discard) {
      asked = true;
      discard.click();
    } else if (mark && !document.querySelector('[role="alertdialog"]') && document.querySelector(".qm-unsaved") && document.querySelector(".qm-lane")) {
      return done({ ms: performance.now() - mark.startTime, asked });
    }
    if (performance.now() - t0 > 60000) return done({ ms: NaN, asked: false });
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);`;

const results = {};
for (const name of Object.keys(FILES)) {
  results[name] = [];
  for (let round = 0; round < ROUNDS; round++) {
    const running = [];
    try {
      const { driver, dirs, wid } = await launchTrialForImport(running);
      const path = join(dirs.home, name);
      writeFileSync(path, FILES[name]);
      await driver.manage().setTimeouts({ script: 90000 });
      await pressKeys(wid, ...IMPORT_OUTLINE_KEYS);
      const measured = driver.executeAsyncScript(MEASURE);
      await chooseInOpenDialog(wid, path);
      const r = await measured;
      results[name].push(r.ms);

      if (r.asked) console.log(`   (${name}: the unsaved-work question came and was answered in its first frame)`);
      const cards = await driver.executeScript(`return /Track 1\\s+(\\d+) cards/.exec(document.body.innerText)?.[1] ?? "none"`);
      if (round === 0) console.log(`   (${name}: the board's first track holds ${cards} cards)`);
    } finally {
      for (const app of running) await app.quit();
    }
  }
}

heading("Import a 250,000-word outline, text in hand → new board drawn (median of 3 launches)");
line("from OPML", median(results["long.opml"]));
line("from MultiMarkdown", median(results["long.md"]));
console.log(
  `   (all rounds: OPML ${results["long.opml"].map(Math.round).join(", ")}; MultiMarkdown ${results["long.md"].map(Math.round).join(", ")} ms)`,
);
