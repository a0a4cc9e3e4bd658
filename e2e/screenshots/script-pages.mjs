// Script pages as the docs show them: a screenplay in the Manuscript's Pages
// mode with its running time and paper menu, and a novel's print preview in
// the Compile dialog beside its layout panel and print figures.
import { By } from "selenium-webdriver";
import { compileProject } from "../lib/compileProject.mjs";
import { SCRIPT_ID, scriptPagesProject } from "../lib/scriptPagesProject.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  {
    const { driver } = await launchForPictures(running, scriptPagesProject(SCRIPT_ID), "Night Shift.qlmr", 4);
    await hideCaret(driver);
    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    await waitFor("the laid-out pages", async () =>
      /^Page \d+ of \d+$/.test(
        (await driver.findElements(By.css(".qm-pages-count")))[0] ? await driver.findElement(By.css(".qm-pages-count")).getText() : "",
      ),
    );
    await driver.findElement(By.css(".qm-layout-menu button")).click();
    await pageAtRest(driver);
    await sleep(500);
    console.log(await saveScreenshot(driver, "script-pages.png"));
  }
  {
    const { driver } = await launchForPictures(running, compileProject("novel"), "Harbour Lights.qlmr", 4);
    await hideCaret(driver);
    await driver.executeScript(
      "window.dispatchEvent(new CustomEvent('host-menu-command')); window.dispatchEvent(new CustomEvent('host-file-compile-manuscript'))",
    );
    await waitFor("the Compile dialog", async () => (await driver.findElements(By.css(".qm-compile"))).length > 0);
    await driver.executeScript(
      `const s = document.querySelector('select[aria-label="Output format"]');
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(s, "print");
       s.dispatchEvent(new Event("change", { bubbles: true }));`,
    );
    await waitFor("the print figures", async () => {
      const spec = (await driver.findElements(By.css(".qm-print-spec")))[0];
      return spec && !(await spec.getText()).includes("…") ? spec : null;
    });
    await pageAtRest(driver);
    console.log(await saveScreenshot(driver, "compile-print-preview.png"));
  }
} finally {
  for (const app of running) await app.quit();
}
