import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { compileProject } from "../lib/compileProject.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { waitFor } from "../lib/wait.mjs";

describe("look", () => {
  const running = [];
  after(async () => { for (const app of running) await app.quit(); });
  it("book print", { timeout: 120000 }, async () => {
    const { driver } = await launchWithProject(running, compileProject("novel"), "Harbour Lights.qlmr");
    console.log("A");
    await sizeForScreenshots(driver);
    console.log("B");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await driver.executeScript("window.dispatchEvent(new CustomEvent('host-menu-command')); window.dispatchEvent(new CustomEvent('host-file-compile-manuscript'))");
    await waitFor("dlg", async () => (await driver.findElements(By.css(".qm-compile")))[0] ?? null);
    await driver.executeScript(`const s = document.querySelector('select[aria-label="Output format"]');
     Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(s, "print");
     s.dispatchEvent(new Event("change", { bubbles: true }));`);
    console.log("C");
    await new Promise((r) => setTimeout(r, 6000));
    console.log("D");
    await saveScreenshot(driver, "look-book-print.png");
    await driver.executeScript(`document.querySelector('.qm-compile-body').scrollTop = 10000`);
    await new Promise((r) => setTimeout(r, 500));
    await saveScreenshot(driver, "look-book-print2.png");
    console.log(await driver.executeScript(`return document.querySelector('.qm-print-spec')?.innerText`));
  });
});
