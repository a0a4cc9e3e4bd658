// Story objects as a writer meets them: three names pasted as a list into
// the Object Engine, one tagged on two cards from the cards' Objects rows,
// marked Lost in the first scene and Carried by a character in the second in
// the Objects window's Matrix; Custody shows the span and Checks the one
// "Used after it is lost" finding. Renaming the holder in the Character
// Engine renames the step's holder; Ctrl+S writes the tags and steps by uid.
// From the prose: a phrase tagged on its card through the Beat Writer's tag
// popover is saved on the card's uid with the phrase as the scene's note,
// and Ctrl+Z takes the tag back.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key, Select } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { castProject, CAST_BOARD_ID } from "../lib/castProject.mjs";
import { mainWindow, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { tagPopoverOn } from "../lib/tagging.mjs";
import { waitFor } from "../lib/wait.mjs";

const ENGINE = ".qm-objects-engine";
const NAMES = ["Brass key", "Sealed letter", "Storm lantern"];
const uidOf = (i) => `${CAST_BOARD_ID}-c${i}`;

const clickButton = (driver, text, within = "body") =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelector(arguments[1]).querySelectorAll("button")].find((e) => e.textContent.trim() === arguments[0]); b?.click(); return b !== undefined;`,
      text,
      within,
    ),
  );
const listNames = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-objects-list-name")].map((e) => e.textContent)`);
const cardChips = (driver, i) =>
  driver.executeScript(
    `const card = [...document.querySelectorAll("[data-slot]")].find((e) => e.getAttribute("data-slot") === String(arguments[0]));
     return card ? [...card.querySelectorAll(".qm-object-chip-name")].map((e) => e.textContent) : null;`,
    i,
  );

// The "objects" tool: its toolbar button, or its tile under More when the toolbar is compact.
async function openObjectEngine(driver) {
  const button = await driver.findElements(By.css('[data-panel-button="objects"]'));
  if (button.length > 0) return button[0].click();
  await driver.findElement(By.css(".qm-tb-more")).click();
  await waitFor("the Objects tile", () =>
    driver.executeScript(
      `const t = [...document.querySelectorAll(".qm-more-tile")].find((e) => e.querySelector(".qm-more-label")?.textContent === "Objects"); t?.click(); return t !== undefined;`,
    ),
  );
}

async function tagOnCard(driver, slot, typed, name = typed) {
  const input = await waitFor(`card ${slot}'s objects field`, async () => {
    const found = await driver.findElements(By.css(`[data-slot="${slot}"] .qm-card-objects input`));
    return found[0] ?? null;
  });
  await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", input);
  await input.click();
  await input.sendKeys(typed, Key.ENTER);
  await waitFor(`${name} on card ${slot}`, async () => (await cardChips(driver, slot))?.includes(name));
}

describe("story objects", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("pastes a list, tags an object on two cards, follows its custody and finds it used after it is lost", async () => {
    const { dirs, path, driver } = await launchWithProject(running, castProject(), "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openObjectEngine(driver);
    const field = await waitFor("the Object Engine", async () => (await driver.findElements(By.css(`${ENGINE} textarea`)))[0] ?? null);
    // A pasted list arrives in the field whole, as the clipboard gives it.
    await driver.executeScript(
      `const set = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value").set;
       set.call(arguments[0], arguments[1]);
       arguments[0].dispatchEvent(new Event("input", { bubbles: true }));`,
      field,
      `1. ${NAMES[0]}\n- ${NAMES[1]}\n• ${NAMES[2]}\n2) ${NAMES[0].toLowerCase()}`,
    );
    await clickButton(driver, "Add Object", ENGINE);
    await waitFor("three objects listed", async () => (await listNames(driver)).length === 3);
    assert.deepEqual([...(await listNames(driver))].sort(), [...NAMES].sort());

    await tagOnCard(driver, 0, "brass KEY", NAMES[0]);
    await tagOnCard(driver, 1, NAMES[0]);
    assert.deepEqual(await cardChips(driver, 0), [NAMES[0]], "a name in another case tags the existing object");

    await clickButton(driver, "All objects", ENGINE);
    await clickButton(driver, "Matrix", ".qm-objects-window");
    const block = `.qm-objects-block[data-object="${NAMES[0]}"]`;
    const select = async (uid, label) =>
      new Select(
        await waitFor(
          `the ${label} of ${uid}`,
          async () => (await driver.findElements(By.css(`${block} [data-uid="${uid}"] select[aria-label="${label}"]`)))[0] ?? null,
        ),
      );
    await (await select(uidOf(0), "Event")).selectByValue("lost");
    await (await select(uidOf(1), "Event")).selectByValue("carried");
    await (await select(uidOf(1), "Holder")).selectByValue("Ada");
    await waitFor("now with Ada", () =>
      driver.executeScript(
        `return document.querySelector(arguments[0] + " .qm-objects-tier")?.textContent.includes("now with Ada")`,
        block,
      ),
    );

    await clickButton(driver, "Custody", ".qm-objects-window");
    const span = await waitFor("the custody span", () =>
      driver.executeScript(
        `const row = document.querySelector('.qm-objects-custody-row[data-object="${NAMES[0]}"]'); return row ? [...row.querySelectorAll(".qm-objects-span")].map((s) => s.textContent) : null;`,
      ),
    );
    assert.deepEqual(span, ["Ada"]);

    await clickButton(driver, "Checks", ".qm-objects-window");
    const count = await waitFor("the checks", () =>
      driver.executeScript(
        `return document.querySelector('.qm-objects-count[data-check="afterLost"] .qm-objects-count-n')?.textContent ?? null`,
      ),
    );
    assert.equal(count, "1");
    const finding = await driver.executeScript(
      `return [...document.querySelectorAll('.qm-objects-check[data-check="afterLost"] .qm-objects-finding')].map((f) => f.textContent)`,
    );
    assert.equal(finding.length, 1);
    assert.match(finding[0], /Brass key.*Carried in Scene 02.*after it was lost in Scene 01/);

    await clickButton(driver, "‹ Planner", ".qm-objects-window");

    // Renaming the holder in the Character Engine renames the object's holder with every other record.
    await driver.findElement(By.css('[data-panel-button="characters"]')).click();
    await waitFor("Ada's row", () =>
      driver.executeScript(`const r = document.querySelector('.qm-engine-row[data-character="Ada"]'); r?.click(); return r !== null;`),
    );
    await clickButton(driver, "Ada", ".qm-engine");
    const nameField = await waitFor(
      "the name field",
      async () => (await driver.findElements(By.css(".qm-engine .qm-engine-nameinput")))[0] ?? null,
    );
    await nameField.sendKeys("Ada Morrow", Key.ENTER);
    await waitFor("the rename on the cards", () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".qm-lane .qm-char")].some((c) => c.firstChild?.textContent?.trim() === "Ada Morrow")`,
      ),
    );

    const saved = await saveWithKeys(dirs, path);
    const byName = Object.fromEntries(saved.objects.map((o) => [o.name, o]));
    assert.deepEqual(Object.keys(byName).sort(), [...NAMES].sort());
    assert.deepEqual(byName[NAMES[0]].cardUids, [uidOf(0), uidOf(1)]);
    assert.deepEqual(byName[NAMES[0]].steps, {
      [uidOf(0)]: { note: "", color: null, event: "lost", holder: null },
      [uidOf(1)]: { note: "", color: null, event: "carried", holder: "Ada Morrow" },
    });
    assert.deepEqual(byName[NAMES[1]].cardUids, []);
  });

  it("tags an object from the Beat Writer's tag popover, saves it on the card's uid, and Ctrl+Z takes it back", async () => {
    const project = castProject();
    project.planners[0].notes[0] = "<p>Ada found the brass key under the stair.</p>";
    project.objects = [
      { id: "o-key", name: NAMES[0] },
      { id: "o-letter", name: NAMES[1] },
    ];
    const { dirs, path, driver } = await launchWithProject(running, project, "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);

    await tagPopoverOn(driver, "the brass key");
    await clickButton(driver, "Objects 2", ".qm-tag-popover");
    const named = await waitFor("the named objects", () =>
      driver.executeScript(
        `const g = document.querySelector('.qm-tag-objects [aria-label="Named in the selection"]'); return g ? [...g.querySelectorAll("button")].map((b) => b.textContent) : null;`,
      ),
    );
    assert.deepEqual(named, [NAMES[0]]);
    await clickButton(driver, NAMES[0], '.qm-tag-objects [aria-label="Named in the selection"]');
    await waitFor("the chip in the scene details", () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".sd-row-objects .sd-chip-name")].map((e) => e.textContent).join() === arguments[0]`,
        NAMES[0],
      ),
    );
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the card's chip", async () => (await cardChips(driver, 0))?.includes(NAMES[0]));

    const saved = await saveWithKeys(dirs, path);
    const key = saved.objects.find((o) => o.name === NAMES[0]);
    assert.deepEqual(key.cardUids, [uidOf(0)]);
    assert.deepEqual(key.steps, { [uidOf(0)]: { note: "the brass key", color: null, event: null, holder: null } });
    assert.equal(saved.planners[0].notes[0].includes("beat-marker"), false, "an object puts no marker in the prose");

    await pressKeys((await mainWindow(dirs)).id, "ctrl+z");
    await waitFor("the tag taken back", async () => (await cardChips(driver, 0))?.length === 0);
  });

  it("draws an object in its own scenes in the Objects window's Heatmap, Timeframes and Load, and a scene opens in the Beat Writer", async () => {
    const project = castProject();
    project.objects = [
      {
        id: "o-key",
        name: NAMES[0],
        tier: "key",
        cardUids: [uidOf(5), uidOf(0), uidOf(2)],
        steps: { [uidOf(2)]: { note: "Hidden in the ledger", color: "#dc2626", event: "hidden", holder: null } },
      },
      { id: "o-letter", name: NAMES[1], cardUids: [uidOf(1)] },
    ];
    const { driver } = await launchWithProject(running, project, "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openObjectEngine(driver);
    await clickButton(driver, "All objects", ENGINE);
    const attrs = (selector, name) =>
      driver.executeScript(`return [...document.querySelectorAll(arguments[0])].map((e) => e.getAttribute(arguments[1]))`, selector, name);

    await clickButton(driver, "Heatmap", ".qm-objects-window");
    const lit = (id) => attrs(`.qm-arcr-heat-row[data-arc="${id}"] .qm-arcr-heat-on`, "data-col");
    await waitFor("the key's squares", async () => (await lit("o-key")).length > 0);
    // The board opens with an empty slot closing each track, so the sixth scene stands in column 6.
    assert.deepEqual(await lit("o-key"), ["0", "2", "6"]);
    assert.deepEqual(await lit("o-letter"), ["1"]);
    assert.equal(
      await driver.executeScript(
        `return document.querySelector('.qm-arcr-heat-row[data-arc="o-key"] [data-col="2"]').getAttribute("fill")`,
      ),
      "#dc2626",
      "a step's colour lights its square",
    );

    await clickButton(driver, "Timeframes", ".qm-objects-window");
    const points = (id) => attrs(`.qm-arcr-row[data-arc="${id}"] .qm-arcr-point`, "aria-label");
    await waitFor("the key's curve", async () => (await points("o-key")).length === 3);
    assert.deepEqual(await points("o-key"), [`First seen: ${NAMES[0]}`, `Appears: ${NAMES[0]}`, `Last seen: ${NAMES[0]}`]);
    assert.deepEqual(await points("o-letter"), [`First seen · Last seen: ${NAMES[1]}`]);
    const legend = await driver.executeScript(`return document.querySelector(".qm-objects-chart .qm-arcr-legend").textContent`);
    assert.match(legend, /first seen.*appears.*last seen.*still in play/);

    await clickButton(driver, "Load", ".qm-objects-window");
    const figures = async () => (await attrs(".qm-arcr-load [data-col]", "aria-label")).map((l) => l.slice(l.indexOf(": ") + 2));
    await waitFor("the load bars", async () => (await figures()).length > 0);
    // The empty slots are passed over; the key is in play from the first scene to the sixth, the letter in the second only.
    assert.deepEqual(await figures(), [
      "1 live",
      "2 live · 1 last appearance",
      "1 live",
      "1 live",
      "1 live",
      "1 live · 1 last appearance",
      "0 live",
      "0 live",
    ]);
    const panel = await driver.executeScript(`return document.querySelector(".qm-objects-chart").textContent`);
    assert.match(panel, /Objects in play per scene/);
    assert.match(panel, /Last seen in the final act/);

    await driver.executeScript(
      `document.querySelector('.qm-arcr-load [data-col="3"]').dispatchEvent(new MouseEvent("click", { bubbles: true }))`,
    );
    await waitFor("the Beat Writer on the scene", async () => (await driver.findElements(By.css(".bw-close"))).length > 0);
    assert.equal((await driver.findElements(By.css(".qm-objects-window"))).length, 0, "the window closes for the Beat Writer");
  });
});
