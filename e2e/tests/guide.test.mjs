// The How-to Guide with the real window: Help ▸ How-to Guide opens it, a
// "guide-goto" sent by the shell moves it to a step, search finds steps,
// Keep on top holds across a restart; and the Help page without a service.
import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { chooseHowToGuide, guideState, guideWindowIds, switchToGuide } from "../lib/guide.mjs";
import { recordCommands, sentCommands } from "../lib/sentCommands.mjs";
import { waitFor } from "../lib/wait.mjs";

describe("the How-to Guide window", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  const dirs = makeDirs();
  let app;
  let mainHandle;

  it("opens from Help ▸ How-to Guide on the first guide, once however often it is chosen", async () => {
    app = await launchApp({ dirs });
    running.push(app);
    mainHandle = await app.driver.getWindowHandle();
    await chooseHowToGuide(app);
    await switchToGuide(app.driver, mainHandle);
    assert.deepEqual(await guideState(app.driver), { title: "Overview of the platform", hash: "", highlighted: null });
    await app.driver.switchTo().window(mainHandle);
    await chooseHowToGuide(app);
    assert.equal((await app.driver.getAllWindowHandles()).length, 2);
    assert.equal(guideWindowIds().length, 1);
  });

  it("goes to a step sent to it as guide-goto, highlights it and scrolls it to the top", async () => {
    await app.driver.switchTo().window(mainHandle);
    const sent = await app.call("plugin:event|emit_to", { target: "guide", event: "guide-goto", payload: "keep-safe/s03" });
    assert.deepEqual(sent, { ok: true, value: null });
    const handles = await app.driver.getAllWindowHandles();
    await app.driver.switchTo().window(handles.find((h) => h !== mainHandle));
    const state = await waitFor("the guide at keep-safe/s03", async () => {
      const s = await guideState(app.driver);
      return s.hash === "#keep-safe/s03" ? s : null;
    });
    assert.deepEqual(state, { title: "Keep your work safe", hash: "#keep-safe/s03", highlighted: "s03" });
    const top = await waitFor("the step at the top", () =>
      app.driver.executeScript(`const main = document.querySelector(".qm-guide-main");
        const step = document.querySelector('[data-step="s03"]');
        const d = step.getBoundingClientRect().top - main.getBoundingClientRect().top;
        const atEnd = main.scrollTop + main.clientHeight >= main.scrollHeight - 1;
        return Math.abs(d) < 2 || (atEnd && d > 0) ? "scrolled" : null;`),
    );
    assert.equal(top, "scrolled");
  });

  it("searches every guide from Ctrl+F and goes to a step found", async () => {
    await app.driver.findElement(By.css("body")).sendKeys(Key.chord(Key.CONTROL, "f"));
    const field = await app.driver.switchTo().activeElement();
    assert.equal(await field.getAttribute("class"), "qm-guide-search-input");
    await field.sendKeys("restore earlier");
    const hits = await waitFor("the results", async () => {
      const found = await app.driver.findElements(By.css(".qm-guide-hit"));
      return found.length ? found : null;
    });
    assert.equal(hits.length, 1);
    assert.match(await hits[0].getText(), /^Keep your work safe\s*Step 3\s*File ▸ Auto Backup ▸ Restore Earlier Version…/);
    assert.deepEqual(
      await app.driver.executeScript(`return [...document.querySelectorAll(".qm-guide-hit mark")].map((m) => m.textContent.toLowerCase())`),
      ["restore", "earlier"],
    );
    await field.sendKeys(Key.ESCAPE);
    assert.equal(await field.getAttribute("value"), "");
    await field.click();
    await field.sendKeys("glance tiles");
    const glance = await waitFor("the Glance step", async () => {
      const found = await app.driver.findElements(By.css(".qm-guide-hit"));
      return found.length === 1 && (await found[0].getText()).startsWith("Overview of the platform") ? found[0] : null;
    });
    await glance.click();
    const at = await waitFor("the guide at tour/s17", async () => {
      const s = await guideState(app.driver);
      return s.hash === "#tour/s17" ? s : null;
    });
    assert.deepEqual(at, { title: "Overview of the platform", hash: "#tour/s17", highlighted: "s17" });
  });

  it("asks the window to keep on top from the toggle, and comes back after a restart with Keep on top on", async () => {
    await recordCommands(app.driver);
    const toggle = await app.driver.findElement(By.css(".qm-guide-ontop"));
    assert.equal(await toggle.getAttribute("aria-pressed"), "false");
    await toggle.click();
    const asked = await waitFor("the on-top request", async () => {
      const sent = (await sentCommands(app.driver)).filter((m) => m.cmd === "plugin:window|set_always_on_top");
      return sent.length ? sent : null;
    });
    assert.deepEqual(asked, [{ cmd: "plugin:window|set_always_on_top", args: { on: true } }]);
    assert.deepEqual(await app.call("plugin:window|set_always_on_top", { on: true }), { ok: true, value: null });

    await app.quit({ keepDirs: true });
    app = await launchApp({ dirs });
    running.push(app);
    mainHandle = await app.driver.getWindowHandle();
    await chooseHowToGuide(app);
    await switchToGuide(app.driver, mainHandle);
    const again = await app.driver.findElement(By.css(".qm-guide-ontop"));
    assert.equal(await again.getAttribute("aria-pressed"), "true");
    assert.equal(await again.getAttribute("title"), "The guide stays above the planner. Click to turn off.");
  });

  it("shows the Help page's offline word at once when the copy knows no service", async () => {
    await app.driver.switchTo().window(mainHandle);
    await app.driver.executeScript(`history.pushState(null, "", "/help"); dispatchEvent(new PopStateEvent("popstate"));`);
    const text = await waitFor("the Help page", async () => {
      const found = await app.driver.findElements(By.css(".qm-help-offline"));
      return found.length ? found[0].getText() : null;
    });
    assert.match(text, /Help articles come from the online service\./);
    assert.equal((await app.driver.findElements(By.css(".qm-lib-loading"))).length, 0);
  });
});
