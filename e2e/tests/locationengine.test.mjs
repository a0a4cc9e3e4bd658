// The Location Engine as a writer uses it on a project of two boards: a place
// added from the menu opens the Engine on it; an entry and a photo (through
// the drop zone's file input) are added; a rename onto a name another place
// has is refused and changes nothing; a rename to "Old Harbour" changes the
// cards on both boards; a deleted entry comes back from the undo bar; and
// Ctrl+S writes all of it to the file.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { HARBOUR_SAVED_AT, harbourProject } from "../lib/harbourProject.mjs";
import { chooseFiles, png } from "../lib/pictures.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const ENGINE = '[data-panel="locations"]';
const find = (driver, css) => waitFor(css, async () => (await driver.findElements(By.css(css)))[0]);
const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);
const buttonByText = (driver, label) =>
  waitFor(
    `“${label}”`,
    async () => (await driver.findElements(By.xpath(`//*[@data-panel="locations"]//button[normalize-space(.)="${label}"]`)))[0],
  );

describe("the Location Engine", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds a place, an entry and a photo, refuses a taken name, renames on both boards, undoes an entry and saves", async () => {
    const { dirs, path, driver } = await launchWithProject(running, harbourProject(), "The Coast.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);

    // Add ▸ Location opens the Engine on the new place.
    await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-add-location"))`);
    await (await find(driver, ".qm-quickadd-field")).sendKeys("Harbour", Key.ENTER);
    await waitFor("the Engine on Harbour", async () => (await text(driver, `${ENGINE} .qm-le-name`)) === "Harbour");
    assert.equal(await text(driver, `${ENGINE} .qm-le-usedin`), "Used InLanding ↗Nets at dusk ↗On Sequel: 1 scene");

    // An entry under Rules, added with Enter.
    await driver.executeScript(
      `const s = document.querySelector(arguments[0]);
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(s, "rules");
       s.dispatchEvent(new Event("change", { bubbles: true }));`,
      `${ENGINE} select[aria-label="Entry field"]`,
    );
    const entry = await find(driver, `${ENGINE} input[aria-label="New entry"]`);
    assert.equal(await entry.getAttribute("placeholder"), "What can and can't happen here?…");
    await entry.sendKeys("No lamps on the quay after dark", Key.ENTER);
    await buttonByText(driver, "No lamps on the quay after dark");

    // A photo through the drop zone's file input becomes the main photo.
    await chooseFiles(driver, `${ENGINE} [data-testid="le-photo-input"]`, [{ name: "quay.png", bytes: png([40, 90, 140], 40) }]);
    await find(driver, `${ENGINE} .qm-le-photo img`);

    // A rename onto the Mill is refused and changes nothing.
    await (await find(driver, `${ENGINE} [title="Click to rename"]`)).click();
    const name = await find(driver, `${ENGINE} input[aria-label="Location name"]`);
    await driver.executeScript("arguments[0].select()", name);
    await name.sendKeys("mill", Key.ENTER);
    await waitFor(
      "the refusal",
      async () =>
        (await text(driver, `${ENGINE} .qm-le-head [role="alert"]`)) === "There is already a place called Mill. Choose another name.",
    );
    await name.sendKeys(Key.ESCAPE);
    assert.equal(await text(driver, `${ENGINE} .qm-le-name`), "Harbour");

    // Renamed to Old Harbour: the Engine follows it and the board's cards change.
    await (await find(driver, `${ENGINE} [title="Click to rename"]`)).click();
    const renaming = await find(driver, `${ENGINE} input[aria-label="Location name"]`);
    await driver.executeScript("arguments[0].select()", renaming);
    await renaming.sendKeys("Old Harbour", Key.ENTER);
    await waitFor("the Engine on Old Harbour", async () => (await text(driver, `${ENGINE} .qm-le-name`)) === "Old Harbour");
    await waitFor("the cards renamed", () =>
      driver.executeScript(
        `return [...document.querySelectorAll('.qm-lane [data-slot]')].some((c) => c.textContent.includes("Old Harbour"))`,
      ),
    );

    // A deleted entry comes back from the undo bar.
    await (await buttonByText(driver, "No lamps on the quay after dark")).click();
    await (await buttonByText(driver, "Delete")).click();
    await waitFor("the entry gone", async () => (await text(driver, `${ENGINE} .qm-le-entries`)).includes("No entries yet."));
    await (await buttonByText(driver, "Undo")).click();
    await buttonByText(driver, "No lamps on the quay after dark");

    const saved = await saveWithKeys(dirs, path, HARBOUR_SAVED_AT);
    assert.deepEqual(
      // The active board keeps an empty slot at its end.
      saved.planners.map((b, i) => b.slotLocations.slice(0, harbourProject().planners[i].titles.length)),
      [
        ["Old Harbour", "Mill", "Old Harbour"],
        ["Old Harbour", "Mill"],
      ],
    );
    assert.deepEqual(saved.extraLocations, ["Old Harbour"]);
    assert.deepEqual(Object.keys(saved.locationProfiles), ["Old Harbour"]);
    const profile = saved.locationProfiles["Old Harbour"];
    assert.deepEqual(
      profile.entries.map((e) => [e.field, e.text]),
      [["rules", "No lamps on the quay after dark"]],
    );
    assert.match(profile.photo, /^data:image\/webp;base64,/);
  });
});
