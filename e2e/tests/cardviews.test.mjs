// Card views with the real window: the menu's card-height commands change
// the cards and the shell's Card View radio follows the page; the card-view
// popover sets the board's look and each track's own height or hides it.
import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { cardViewCell } from "../lib/board.mjs";
import { difference, mainWindow, openMenus, pressKeys, steadyCapture } from "../lib/keys.mjs";
import { recordCommands } from "../lib/sentCommands.mjs";
import { waitFor } from "../lib/wait.mjs";
import { pacedProject } from "../lib/waveform.mjs";

const BOARD_ID = "6b1d0e2a-3c4f-4a5b-9d8e-7f6a5b4c3d21";
const CONTAINER = "9e8d7c6b-5a4f-4e3d-8c2b-1a0f9e8d7c6b";

/** The radio the page last told the shell to check. */
async function lastCardView(driver) {
  const sent = await driver.executeScript(`return window.__qmSent.filter((m) => m.cmd === "set_card_view")`);
  return sent.at(-1)?.args.active ?? null;
}

const menuEvent = (driver, name) =>
  driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent(arguments[0]));`,
    name,
  );

// The height of the first card of the Part One lane, and how many cards are mini and compact.
const cardLook = (driver) =>
  driver.executeScript(`const card = document.querySelector('.qm-lane [data-slot="0"] .qm-card');
    return { height: card ? Math.round(card.getBoundingClientRect().height) : 0,
      mini: document.querySelectorAll(".qm-card-mini").length, compact: document.querySelectorAll(".qm-card-compact").length };`);

// View ▸ Card View as the shell draws it: the enabled View items before it, with a project open, are the 13 above it.
async function captureCardViewMenu(wid) {
  await pressKeys(wid, "F10", "Right", "Right", "Right", "Right");
  await waitFor("the View menu", () => openMenus(wid).length === 1);
  await pressKeys(wid, ...Array(14).fill("Down"), "Right");
  const menu = await waitFor("the Card View menu", () => {
    const open = openMenus(wid);
    return open.length === 2 ? open[1] : null;
  });
  const picture = await steadyCapture(menu, "the Card View menu drawn");
  await pressKeys(wid, "Escape", "Escape", "Escape");
  await waitFor("the menus to close", () => openMenus(wid).length === 0);
  return picture;
}

describe("card views", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("a card height chosen from the menu changes the cards, and the menu's radio follows", async () => {
    const { dirs, driver } = await launchWithProject(running, pacedProject(BOARD_ID, CONTAINER), "Winter.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css('.qm-lane [data-slot="0"] .qm-card'))).length === 1);
    await recordCommands(driver);
    const wid = (await mainWindow(dirs)).id;
    const detailedMenu = await captureCardViewMenu(wid);

    await menuEvent(driver, "host-view-cycle-height");
    await waitFor("essential cards", async () => (await cardLook(driver)).mini > 0);
    await waitFor("the radio on Essential · Stacked", async () => (await lastCardView(driver)) === "card-mini-stacked");
    const essentialMenu = await captureCardViewMenu(wid);
    assert.ok(difference(detailedMenu, essentialMenu).count > 0, "the radio moved in the shell's menu");

    await menuEvent(driver, "host-view-height-down");
    await waitFor("compact cards", async () => {
      const look = await cardLook(driver);
      return look.mini === 0 && look.compact > 0;
    });
    await waitFor("the radio on Compact · Stacked", async () => (await lastCardView(driver)) === "card-compact-stacked");
    const compact = await cardLook(driver);

    await menuEvent(driver, "host-view-cycle-height");
    await waitFor("detailed cards again", async () => (await cardLook(driver)).compact === 0);
    await waitFor("the radio on Detailed · Stacked", async () => (await lastCardView(driver)) === "card-full-stacked");
    const full = await cardLook(driver);
    assert.ok(compact.height < full.height, `compact cards are lower (${compact.height} px against ${full.height} px)`);
    assert.equal(difference(detailedMenu, await captureCardViewMenu(wid)).count, 0, "the radio is back where it started");

    await menuEvent(driver, "host-view-spread-fan");
    await waitFor("the radio on Detailed · Fanned", async () => (await lastCardView(driver)) === "card-full-fanned");
  });

  it("the card-view popover sets the board's look and each track's height, hides and solos tracks", async () => {
    const { driver } = await launchWithProject(running, pacedProject(BOARD_ID, CONTAINER), "Winter.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length === 2);
    await recordCommands(driver);
    // The lanes and the popover's rows carry the track's key (its title's slot, which the board's own empty slots move).
    const keyOf = async (title) =>
      driver.executeScript(
        `return [...document.querySelectorAll(".qm-lane")].find((l) => l.textContent.includes(arguments[0]))?.dataset.track ?? null`,
        title,
      );
    const laneOf = (key) =>
      driver.executeScript(
        `const lane = document.querySelector(\`.qm-lane[data-track="\${arguments[0]}"]\`);
         return lane ? { cards: lane.querySelectorAll(".qm-card").length, compact: lane.querySelectorAll(".qm-card-compact").length } : null;`,
        key,
      );
    const row = (key, css) => driver.findElement(By.css(`[data-track-row="${key}"] ${css}`));
    const one = await keyOf("Part One");
    const two = await keyOf("Part Two");
    assert.ok(one !== null && two !== null && one !== two, `both lanes found (${one}, ${two})`);

    // Two tracks: the wide popover, with a row for each.
    await cardViewCell(driver, "full");
    const pop = await driver.findElement(By.css(".qm-cvp"));
    assert.equal((await pop.getRect()).width, 960);
    assert.equal((await driver.findElements(By.css("[data-track-row]"))).length, 2);
    assert.equal((await driver.findElements(By.css(".qm-cvp .qm-cv"))).length, 1, "the Custom Views section is in the popover");

    // Part Two at its own compact height; Part One keeps the master's.
    await (await row(two, '.qm-cvp-height[aria-label="Part Two: Compact"]')).click();
    await waitFor("Part Two compact", async () => {
      const lane = await laneOf(two);
      return lane && lane.compact === lane.cards;
    });
    assert.equal((await laneOf(one)).compact, 0);

    // Solo Part One: Part Two is hidden; solo again shows both.
    await (await row(one, ".qm-cvp-solo")).click();
    await waitFor("Part Two hidden", async () => (await laneOf(two))?.cards === 0);
    assert.equal(await (await row(one, ".qm-cvp-solo")).getAttribute("title"), "Soloed. Click to show all tracks.");
    await (await row(one, ".qm-cvp-solo")).click();
    await waitFor("Part Two shown", async () => (await laneOf(two))?.cards > 0);

    // A master look shows every track at it and closes the popover.
    await (await row(two, ".qm-cvp-hide")).click();
    await waitFor("Part Two hidden", async () => (await laneOf(two))?.cards === 0);
    await (await driver.findElement(By.css('.qm-cvp-cell[aria-label="Essential · Fanned"]'))).click();
    await waitFor("the popover closed", async () => (await driver.findElements(By.css(".qm-cvp"))).length === 0);
    await waitFor("Part Two back at the master height", async () => {
      const lane = await laneOf(two);
      return lane && lane.cards > 0 && (await driver.executeScript(`return document.querySelectorAll(".qm-card-mini").length`)) > 0;
    });
    await waitFor("the radio on Essential · Fanned", async () => (await lastCardView(driver)) === "card-mini-fanned");

    // A press outside closes it.
    await driver.findElement(By.css(".qm-tb-cardview")).click();
    await waitFor("the popover", async () => (await driver.findElements(By.css(".qm-cvp"))).length === 1);
    await driver.findElement(By.css(".qm-board")).click();
    await waitFor("the popover closed", async () => (await driver.findElements(By.css(".qm-cvp"))).length === 0);
  });
});
