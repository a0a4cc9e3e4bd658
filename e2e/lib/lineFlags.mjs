// Line Editing's painted flags as the tests reach them. The flags are static
// ranges, read through a live range made from each.
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

const painted = (
  name,
) => `const live = (s) => { const r = document.createRange(); r.setStart(s.startContainer, s.startOffset); r.setEnd(s.endContainer, s.endOffset); return r; };
  const h = CSS.highlights.get(${JSON.stringify(name)});
  const ranges = h ? [...h].map(live) : [];`;

/** The flagged texts of a highlight, in painting order. */
export const flagTexts = (driver, name = "qm-lineedit") => driver.executeScript(`${painted(name)} return ranges.map((r) => r.toString());`);

/** Each flag's text with the beat key of the Manuscript beat it is in. */
export const flagsByBeat = (driver, name) =>
  driver.executeScript(
    `${painted(name)} return ranges.map((r) => [r.startContainer.parentElement.closest("[data-beat-key]")?.dataset.beatKey ?? null, r.toString()]);`,
  );

/** The centre of a flag on the screen (negative indices count from the end), to right-click it as a writer would. */
export const flagCentre = (driver, index, name = "qm-lineedit") =>
  driver.executeScript(
    `${painted(name)}
     const r = ranges.at(arguments[0]).getBoundingClientRect();
     return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`,
    index,
  );

/** The button whose label starts with `prefix` inside the element matching `css`. */
export function buttonStartingWith(driver, css, prefix) {
  return waitFor(`the button "${prefix}…"`, async () => {
    for (const b of await driver.findElements(By.css(`${css} button`))) if ((await b.getText()).trim().startsWith(prefix)) return b;
    return null;
  });
}
