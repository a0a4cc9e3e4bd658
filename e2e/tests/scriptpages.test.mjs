// Script pages in the real window: a play on A4 printed to PDF from the
// Compile dialog (the dialog's page count plus the title page, at the paper's
// size, first and last scene in the text), and a screenplay's Pages mode
// giving its running time.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { chooseCompileFormat } from "../lib/compileProject.mjs";
import { PLAY_ID, SCRIPT_ID, scriptPagesProject } from "../lib/scriptPagesProject.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const flat = (text) => text.replace(/\s+/g, " ");

describe("script pages", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it(
    "prints a play on A4 with a title page: the dialog's count plus one, first and last scene in the text",
    { timeout: 240000 },
    async () => {
      const { driver, dirs } = await launchWithProject(running, scriptPagesProject(PLAY_ID), "The Kettle.qlmr");
      const wid = (await mainWindow(dirs)).id;
      await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
      await driver.executeScript(
        "window.dispatchEvent(new CustomEvent('host-menu-command')); window.dispatchEvent(new CustomEvent('host-file-compile-manuscript'))",
      );
      await waitFor("the Compile dialog", async () => (await driver.findElements(By.css(".qm-compile")))[0] ?? null);
      await chooseCompileFormat(driver, "print");
      const status = await waitFor("the page count", async () => {
        const found = await driver.findElements(By.css(".qm-compile-print-status"));
        return found[0] ? found[0].getText() : null;
      });
      const m = /^(\d+) pages? · about (\d+) min$/.exec(status);
      assert.ok(m, status);
      const pages = Number(m[1]);
      assert.ok(pages >= 3, `${pages} pages`);
      // The compact preview beside the choices draws the same pages.
      const previewed = await waitFor(
        "the preview's pages",
        () =>
          driver.executeScript(
            `const frame = document.querySelector(".qm-compile-preview iframe");
           const doc = frame?.contentDocument;
           return doc && frame.style.visibility !== "hidden" ? doc.querySelectorAll(".pagedjs_page").length || null : null;`,
          ),
        30000,
      );
      assert.equal(previewed, pages);
      await pageAtRest(driver);
      await saveScreenshot(driver, "script-pages-compile.png");

      await (await driver.findElement(By.css(".qm-compile-foot button.qm-button-primary"))).click();
      const path = join(dirs.home, "The Kettle.pdf");
      await answerSaveDialog(wid, path);
      await waitFor(
        "the dialog to close",
        async () => ((await driver.findElements(By.css(".qm-compile"))).length === 0 ? true : null),
        120000,
      );
      const info = await waitFor(
        "a readable PDF",
        async () => {
          if (!existsSync(path) || readFileSync(path).length === 0) return null;
          try {
            return execFileSync("pdfinfo", [path], { encoding: "utf8" });
          } catch {
            return null;
          }
        },
        30000,
      );
      const size = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info);
      assert.ok(size, info);
      assert.ok(Math.abs(Number(size[1]) - 595.3) <= 1 && Math.abs(Number(size[2]) - 841.9) <= 1, `page size ${size[1]} x ${size[2]}`);
      assert.equal(Number(/^Pages:\s+(\d+)$/m.exec(info)?.[1]), pages + 1, "the script's pages and its title page");

      const text = flat(execFileSync("pdftotext", [path, "-"], { encoding: "utf8" }));
      for (const words of ["THE KETTLE", "written by", "Ada Quill", "ada@example.org"]) assert.ok(text.includes(words), words);
      const first = text.indexOf("The first scene opens on a cold kitchen.");
      const last = text.indexOf("The last scene ends with the kettle singing.");
      assert.ok(first > 0 && last > first, "the first and the last scene, in order");
    },
  );

  it("shows a screenplay's Pages mode with its running time", { timeout: 120000 }, async () => {
    const { driver } = await launchWithProject(running, scriptPagesProject(SCRIPT_ID), "Night Shift.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    const shown = await waitFor(
      "the laid-out script",
      () =>
        driver.executeScript(
          `const runtime = document.querySelector(".qm-pages-runtime")?.textContent ?? "";
           if (!/^Page \\d+ of \\d+$/.test(document.querySelector(".qm-pages-count")?.textContent ?? "")) return null;
           const doc = document.querySelector(".qm-ms iframe")?.contentDocument;
           const pages = doc ? doc.querySelectorAll(".pagedjs_page").length : 0;
           return /^about \\d+ min$/.test(runtime) && pages > 0 ? { runtime, pages, text: doc.body.innerText } : null;`,
        ),
      30000,
    );
    assert.equal(shown.runtime, `about ${shown.pages} min`);
    assert.ok(shown.pages >= 2, `${shown.pages} pages`);
    assert.match(shown.text, /INT\. DINER - NIGHT 1/);
    assert.match(shown.text, /\(MORE\)|MARA|JOE/);
    await saveScreenshot(driver, "script-pages-manuscript.png");
  });
});
