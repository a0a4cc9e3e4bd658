// Real key presses into the window, and the time from each press reaching
// the X server to the end of the frame that drew it.
import { spawn } from "node:child_process";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { sleep, waitFor } from "../../lib/wait.mjs";

const TYPE_KEYS = join(process.env.QM_BENCH_TOOLS ?? "", "qm_type_keys");
export const KEY_INTERVAL_MS = 80; // a fast typist: 12 characters a second

/** Types `text` as real key presses into the focused window; resolves with the time each press reached the X server. */
export function typeKeys(windowId, text, intervalMs = KEY_INTERVAL_MS) {
  return new Promise((resolve, reject) => {
    const focus = spawn("xdotool", ["windowfocus", "--sync", windowId]);
    focus.on("exit", () => {
      const child = spawn(TYPE_KEYS, [String(intervalMs), text]);
      let out = "";
      child.stdout.on("data", (d) => (out += d));
      child.on("error", reject);
      child.on("exit", (code) =>
        code === 0
          ? resolve(
              out
                .trim()
                .split("\n")
                .filter(Boolean)
                .map((us) => Number(us) / 1000),
            )
          : reject(new Error(`qm_type_keys: ${code}`)),
      );
    });
  });
}

/** Key to screen in the Beat Writer: real presses, when the page drew each, and the time each press reached the X server (ms since the epoch). */
export async function keyToScreenTimes(driver, windowId, count) {
  await driver.executeScript(
    `window.__qmKeys = [];
     if (!window.__qmKeysHeard) {
       window.__qmKeysHeard = true;
       document.addEventListener("keydown", () => requestAnimationFrame(() => setTimeout(() => window.__qmKeys.push(Date.now()), 0)), { capture: true });
     }`,
  );
  const text = "and the tide came in ".repeat(Math.ceil(count / 21)).slice(0, count);
  const sent = await typeKeys(windowId, text);
  await sleep(500);
  const drawn = await driver.executeScript("return window.__qmKeys");
  if (drawn.length !== sent.length) console.log(`   (${sent.length} keys pressed, ${drawn.length} seen by the page)`);
  return { sent, lags: sent.slice(0, drawn.length).map((t, i) => drawn[i] - t) };
}

/** Opens the Beat Writer of a board's slot and puts the caret at the end of its prose. */
export async function openBeatWriterAtEnd(driver, slot) {
  const expand = await waitFor(
    "the card's expand button",
    async () => (await driver.findElements(By.css(`[data-slot="${slot}"] .qm-expand`)))[0],
  );
  await expand.click();
  await waitFor("the Beat Writer", async () => (await driver.findElements(By.css(".bw-editor"))).length > 0);
  await driver.executeScript(
    `const ed = document.querySelector(".bw-editor");
     ed.focus();
     const r = document.createRange(); r.selectNodeContents(ed); r.collapse(false);
     const sel = getSelection(); sel.removeAllRanges(); sel.addRange(r);`,
  );
}
