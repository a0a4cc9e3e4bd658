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
  // The row fits its tools a frame at a time, one fewer while it overflows, so a tool found in it can still
  // move under More tools: it is looked for once the row has kept the same tools for two looks.
  let last = null;
  const inRow = await waitFor("the Beat Writer's toolbar at rest", async () => {
    if ((await driver.findElements(By.css(".bw-toolbar"))).length === 0) return null;
    const tools = await driver.executeScript(
      `return [...document.querySelectorAll(".bw-toolbar > button")].map((b) => b.title + "|" + b.textContent).join(" / ")`,
    );
    const rested = tools === last;
    last = tools;
    if (!rested) await new Promise((r) => setTimeout(r, 100));
    return rested ? { found: await labelled(".bw-toolbar > button") } : null;
  });
  if (inRow.found) return inRow.found.click();
  await (await driver.findElement(By.css(".bw-more-tools > button"))).click();
  await (await waitFor(`${label} under More tools`, () => labelled(".bw-more-item"))).click();
}
