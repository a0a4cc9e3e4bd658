// The Character Map in the real window with a 200-character cast, 300
// relationships and 8 groups: opening the map with every position stored,
// from the menu's event to the frame that shows every node (and the one
// that shows every line and the side panel); then each
// arrangement in the worker, from the click to the stored answer, with the
// page's longest stall meanwhile. Figures are printed, never judged; the
// aims are a first paint under 300 ms, a layout under 3 s and no stall
// above 50 ms.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { largeCastProject } from "../lib/castProject.mjs";
import { WATCH_STALLS } from "../lib/charmap.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { heading, line, median } from "./lib/figures.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
const OPENS = 5;
const COUNT = 200;

/** The large cast with every node placed on a grid, as a map arranged before. */
function placedProject() {
  const project = largeCastProject({ count: COUNT, relationships: 300, groups: 8 });
  const names = [...new Set(project.planners[0].sceneChars.flat())];
  project.charRelTree.nodePositions = Object.fromEntries(
    names.map((n, i) => [n, { x: 500 + (i % 20) * 130, y: 200 + Math.floor(i / 20) * 150 }]),
  );
  project.charRelTree.view = "topdown";
  project.charRelTree.spread = 1;
  return project;
}

const OPEN_AND_TIME = `
  const done = arguments[arguments.length - 1];
  const t0 = performance.now();
  window.dispatchEvent(new CustomEvent("host-menu-command"));
  window.dispatchEvent(new CustomEvent("host-cmm-tree"));
  let nodes = null;
  const look = () => {
    if (nodes === null && document.querySelectorAll(".qm-charmap-node").length >= arguments[0])
      requestAnimationFrame(() => setTimeout(() => (nodes = performance.now() - t0), 0));
    if (document.querySelectorAll(".qm-charmap-lines [data-rel]").length >= arguments[1] && document.querySelector(".qm-charmap-panel section"))
      requestAnimationFrame(() => setTimeout(() => done({ nodes, all: performance.now() - t0 }), 0));
    else requestAnimationFrame(look);
  };
  look();`;

const ARRANGE_AND_WATCH = `
  const done = arguments[arguments.length - 1];
  ${WATCH_STALLS}
  const button = [...document.querySelectorAll(".qm-charmap-toolbar button")].find((b) => b.textContent === arguments[0]);
  const t0 = performance.now();
  button.click();
  const look = () => {
    if (!document.querySelector(".qm-charmap-arranging")) {
      clearInterval(tick);
      done({ ms: performance.now() - t0, worst });
    } else setTimeout(look, 20);
  };
  setTimeout(look, 20);`;

const running = [];
try {
  heading(`Character Map: ${COUNT} characters, 300 relationships, 8 groups`);
  const { driver } = await launchWithProject(running, placedProject(), "Crowded.qlmr");
  await driver.manage().setTimeouts({ script: 120000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0, 60000);
  await sleep(1500);

  const opens = [];
  const whole = [];
  for (let i = 0; i < OPENS; i++) {
    const t = await driver.executeAsyncScript(OPEN_AND_TIME, COUNT, 300);
    opens.push(t.nodes ?? t.all);
    whole.push(t.all);
    await sleep(1500);
    if (i < OPENS - 1) {
      await driver.executeScript(`document.querySelector(".qm-charmap-close").click()`);
      await waitFor("the map closed", async () => (await driver.findElements(By.css(".qm-charmap"))).length === 0);
      await sleep(500);
    }
  }
  line("open to every node drawn, first opening", opens[0], "ms", FRAME);
  line(`open to every node drawn, later openings (median of ${OPENS - 1})`, median(opens.slice(1)), "ms", FRAME);
  line("open to every line and the panel drawn, first opening", whole[0], "ms", FRAME);
  line(`open to every line and the panel drawn, later openings (median of ${OPENS - 1})`, median(whole.slice(1)), "ms", FRAME);

  for (const view of ["Onion", "Top-down"]) {
    const { ms, worst } = await driver.executeAsyncScript(ARRANGE_AND_WATCH, view);
    line(`${view}: click to the arrangement stored (worker)`, ms, "ms", FRAME);
    line(`${view}: the page's longest stall meanwhile`, worst, "ms", FRAME);
    await sleep(1000);
  }
} finally {
  for (const app of running) await app.quit();
}
