// The Beat Writer's toolbar tools, found in the row or, when the row has no
// room for them, under "More tools".
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

/** Clicks the tool whose label (or, with `byTitle`, whose title) starts with `label`: a count may follow it. */
export async function clickTool(driver, label, { byTitle = false } = {}) {
  const labelled = async (css) => {
    for (const b of await driver.findElements(By.css(css)))
      if (((await b.getAttribute(byTitle ? "title" : "textContent")) ?? "").trim().startsWith(label)) return b;
    return null;
  };
  const inRow = await waitFor("the Beat Writer's toolbar", async () =>
    (await driver.findElements(By.css(".bw-toolbar"))).length > 0 ? { found: await labelled(".bw-toolbar > button") } : null,
  );
  if (inRow.found) return inRow.found.click();
  await (await driver.findElement(By.css(".bw-more-tools > button"))).click();
  await (await waitFor(`${label} under More tools`, () => labelled(".bw-more-item"))).click();
}
