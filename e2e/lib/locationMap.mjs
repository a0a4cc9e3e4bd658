// The Location Map seen from outside: opening it as the View menu does, and
// working its side panel and markers as a writer would.
import { By } from "selenium-webdriver";
import { mainWindow } from "./keys.mjs";
import { pageOrigin, xdotool } from "./drag.mjs";
import { pageAtRest, sleep, waitFor } from "./wait.mjs";

/** Sends what the menu sends for View ▸ Location Map, and waits for the map. */
export async function openLocationMap(driver) {
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-view-location-map"))`);
  await waitFor("the Location Map", async () => (await driver.findElements(By.css(".qm-locmap"))).length > 0);
}

/** Clicks the first button inside `scope` whose text is `text`. */
export async function clickButton(driver, text, scope = ".qm-locmap") {
  const button = await waitFor(`the button ${text}`, async () => {
    for (const b of await driver.findElements(By.css(`${scope} button`))) if ((await b.getText()).trim() === text) return b;
    return null;
  });
  // The side panel scrolls on its own: a button below its fold is brought into view first.
  await driver.executeScript(`arguments[0].scrollIntoView({ block: "nearest" })`, button);
  await button.click();
}

// The end of an in-page script that has found `select`: picks its option whose text is the second argument.
const SET_OPTION = `
  const option = select && [...select.options].find((o) => o.textContent === arguments[1]);
  if (!option) return false;
  Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(select, option.value);
  select.dispatchEvent(new Event("change", { bubbles: true }));
  return true;`;

/** Chooses an option of the side panel's select named `label` (its own name, else its label's text) by its text, as a person picking it does. */
export async function choose(driver, label, optionText) {
  const done = await driver.executeScript(
    `const side = document.querySelector(".qm-locmap-side");
     const named = [...side.querySelectorAll("select")].filter((s) => s.getAttribute("aria-label") === arguments[0]).pop();
     const label = [...side.querySelectorAll("label")].find((l) => l.textContent.startsWith(arguments[0]));
     const select = named ?? label?.querySelector("select");` + SET_OPTION,
    label,
    optionText,
  );
  if (!done) throw new Error(`no option ${optionText} under ${label}`);
}

/** Types into the side panel's field labelled `label`. */
export async function typeInto(driver, label, text) {
  const field = await waitFor(`the field ${label}`, async () => {
    for (const l of await driver.findElements(By.css(".qm-locmap-side label")))
      if ((await l.getText()).startsWith(label)) return l.findElement(By.css("input"));
    return null;
  });
  await field.sendKeys(text);
}

/** Adds a location to the shown world through the side panel, and goes back to the list. */
export async function addLocation(driver, name) {
  await clickButton(driver, "+ Add location");
  await typeInto(driver, "Name in your story", name);
  await clickButton(driver, "Add location", ".qm-locmap-addform");
  await waitFor(`${name}'s panel`, async () => (await driver.findElements(By.css(`.qm-locmap-place[data-location="${name}"]`))).length > 0);
  await clickButton(driver, "‹ All locations");
}

/** Selects a location from the side panel's list. */
export async function selectInList(driver, name) {
  await waitFor(`${name} in the list`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(".qm-locmap-names button")].find((b) => b.querySelector(".qm-locmap-name")?.textContent === arguments[0]);
       b?.click();
       return Boolean(b);`,
      name,
    ),
  );
  await waitFor(`${name}'s panel`, async () => (await driver.findElements(By.css(`.qm-locmap-place[data-location="${name}"]`))).length > 0);
}

/** Adds a route from the selected location's panel: opens the form, fills it in, and adds it. */
export async function addRoute(driver, { to, distance, mode = null, way = null, craft = null }) {
  const open = await driver.executeScript(`return Boolean(document.querySelector(".qm-locmap-side .qm-locmap-routeform"))`);
  if (!open) await clickButton(driver, "+ Route", ".qm-locmap-side");
  await waitFor("the add-route form", async () => (await driver.findElements(By.css(".qm-locmap-side .qm-locmap-routeform"))).length > 0);
  await choose(driver, "To", to);
  await typeInto(driver, "Distance", String(distance));
  if (mode) await choose(driver, "How they travel", mode);
  if (way) await choose(driver, "Way", way);
  if (craft) await choose(driver, "Craft", craft);
  await clickButton(driver, "Add route", ".qm-locmap-routeform");
}

/** Whether the feature editor is open. */
export const editorOpen = (driver) => driver.findElements(By.css(".wf-editor")).then((e) => e.length > 0);

/** The feature editor open on a new 20-mile walking route from Harbour to Mill, reached from the map's own buttons. */
export async function openEditorOnNewRoute(driver) {
  await openLocationMap(driver);
  await selectInList(driver, "Harbour");
  await addRoute(driver, { to: "Mill", distance: 20, mode: "On foot" });
  await clickButton(driver, "+ Feature");
  await waitFor("the feature editor", () => editorOpen(driver));
}

/**
 * On an open map, a new space world in light-years with a torch ship among its craft, the stars Sol and
 * Alpha Centauri in it, and the torch ship's route between them, with Sol chosen.
 */
export async function spaceWorldWithTorchShip(driver) {
  await clickButton(driver, "+ World");
  await clickButton(driver, "Space", ".qm-locmap-editor");
  await choose(driver, "Distances are in", "Light-years").catch(() => {});
  await driver.executeScript(
    `const s = document.querySelector('.qm-locmap-craft select');
     const set = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set;
     set.call(s, "torch");
     s.dispatchEvent(new Event("change", { bubbles: true }));`,
  );
  await clickButton(driver, "Add craft", ".qm-locmap-craft");
  await waitFor("the torch ship in the world's craft", () =>
    driver.executeScript(`return document.querySelector(".qm-locmap-craftlist")?.textContent.includes("Torch ship")`),
  );
  await clickButton(driver, "Done", ".qm-locmap-editor");
  await addLocation(driver, "Sol");
  await addLocation(driver, "Alpha Centauri");
  await selectInList(driver, "Sol");
  await addRoute(driver, { to: "Alpha Centauri", distance: 4.2465, craft: "Torch ship" });
}

/** Chooses `optionText` in the feature editor's list whose label reads `label`. */
export async function chooseInEditor(driver, label, optionText) {
  const done = await driver.executeScript(
    `const label = [...document.querySelectorAll(".wf-editor label")].find((l) => l.querySelector("span")?.textContent === arguments[0]);
     const select = label?.querySelector("select");` + SET_OPTION,
    label,
    optionText,
  );
  if (!done) throw new Error(`no option ${optionText} under ${label}`);
}

/** The texts of the route pills drawn on the map. */
export function pillTexts(driver) {
  return driver.executeScript(`return [...document.querySelectorAll(".qm-locmap-pill")].map((t) => t.textContent)`);
}

/** Drags a marker on the map by (dx, dy) page pixels with the real pointer. */
export async function dragMarker(driver, dirs, name, dx, dy) {
  const origin = await pageOrigin(driver, (await mainWindow(dirs)).id);
  const at = await driver.executeScript(
    `const b = document.querySelector(arguments[0]).querySelector("rect").getBoundingClientRect();
     return { x: b.left + b.width / 2, y: b.top + b.height / 2 };`,
    `.qm-locmap-marker[data-location="${name}"]`,
  );
  const move = (x, y) => xdotool("mousemove", Math.round(origin.x + x), Math.round(origin.y + y));
  move(at.x, at.y);
  await sleep(150);
  xdotool("mousedown", 1);
  for (let i = 1; i <= 20; i++) {
    move(at.x + (dx * i) / 20, at.y + (dy * i) / 20);
    await sleep(40);
  }
  xdotool("mouseup", 1);
  await pageAtRest(driver);
}

/** The feature editor's preview picture's address: a new one each time the drawing changes. */
export const editorPreviewSrc = (driver) =>
  driver.executeScript(`return document.querySelector(".wf-preview img.wf-picture")?.getAttribute("src") ?? null`);

/** Waits for the preview to be drawn anew after `what`, away from `before`; answers its new address. */
export function previewChanges(driver, what, before) {
  return waitFor(`the preview after ${what}`, async () => {
    const now = await editorPreviewSrc(driver);
    return now !== null && now !== before ? now : null;
  });
}
