// A feature-length screenplay (150 scenes, about 120 pages) in the Manuscript's Pages
// mode: the time from the click on the toolbar's Manuscript until the page
// frame reports its pages laid out, and the frame's own figure (from its
// script starting to the pages' fonts in). Meant: under 1 s. Figures are
// printed, never judged.
import { randomUUID } from "node:crypto";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { heading, line } from "./lib/figures.mjs";

const SCENES = 150;

const sp = (el, text) => `<p class="${el}">${text}</p>`;

/** A scene of about a page: a heading, action and an exchange between two speakers. */
function scene(k) {
  const lines = [
    sp("s-slug", `INT. FERRY DECK - NIGHT ${k}`),
    sp("s-action", "Wind across the deck. The lights of the harbour shrink behind them."),
  ];
  for (let j = 0; j < 7; j++) {
    lines.push(
      sp("s-char", j % 2 ? "MARA" : "JOE"),
      sp("s-dial", `We keep going until the lights are gone, and then we keep going. Line ${j}.`),
    );
  }
  lines.push(sp("s-trans", "CUT TO:"));
  return lines.join("");
}

function screenplay() {
  const id = randomUUID();
  const tags = Array.from({ length: SCENES }, (_, k) => `INT. FERRY DECK - NIGHT ${k + 1}`);
  return {
    version: 2,
    containerId: randomUUID(),
    savedAt: "2026-01-05T09:00:00.000Z",
    planners: [
      {
        id,
        name: "Night Ferry",
        writingStyle: "script",
        slotIds: tags.map(() => -1),
        slotUids: tags.map(() => randomUUID()),
        titles: tags,
        notes: tags.map((_, k) => scene(k + 1)),
        slotChapterTags: tags,
        chapterOrder: tags,
        chapterTitles: tags.map((_, k) => (k === 0 ? "Night Ferry" : null)),
      },
    ],
    activeId: id,
    savedBy: "1.11.7",
  };
}

const MEASURE = `
  const done = arguments[arguments.length - 1];
  let frameMs = null;
  window.addEventListener("message", (e) => {
    if (e.data && e.data.bookPages === true && e.data.type === "done") frameMs = e.data.ms;
  });
  const t0 = performance.now();
  document.querySelector(".qm-tb-view.is-manuscript").click();
  const step = () => {
    const count = document.querySelector(".qm-pages-count")?.textContent ?? "";
    const m = /^Page \\d+ of (\\d+)$/.exec(count);
    if (m) return done({ ms: performance.now() - t0, pages: Number(m[1]), frameMs });
    if (performance.now() - t0 > 60000) return done({ ms: NaN, pages: 0, frameMs });
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);`;

const running = [];
try {
  const { driver } = await launchWithProject(running, screenplay(), "Night Ferry.qlmr");
  heading(`Manuscript Pages mode: a screenplay of ${SCENES} scenes`);
  await driver.manage().setTimeouts({ script: 90000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0, 60000);
  await sleep(1500);
  const r = await driver.executeAsyncScript(MEASURE);
  line("opened → pages laid out and counted", r.ms);
  line("   of which: the frame, from its script to the fonts in", r.frameMs ?? NaN);
  console.log(`   (${r.pages} pages)`);
} finally {
  for (const app of running) await app.quit();
}
