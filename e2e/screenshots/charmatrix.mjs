// The Motivation Matrix window as the docs show it: the lighthouse cast with
// two connections already made and a thread of perceptions, on the Matrix with two
// cells selected and a story note, then on Perceptions with a reaction opened,
// then the same cast with dialogue written on the Dialogue view.
import { By } from "selenium-webdriver";
import { castProject } from "../lib/castProject.mjs";
import { dialogueProject } from "../lib/dialogueProject.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const project = castProject();
project.cmmState = {
  groups: [{ id: "grp-1", name: "The sale", chars: ["Ada", "Bram", "Cora"] }],
  links: [
    {
      id: "1764000000000-k2m4pq",
      groupId: "grp-1",
      entries: [
        { char: "Ada", type: "fear", entryId: "m-ada-2" },
        { char: "Bram", type: "need", entryId: "m-bram-2" },
      ],
      linkType: "mirror",
      name: "The brother she protects",
      notes: "Each wants the other to say sorry first.",
      isWritten: false,
    },
    {
      id: "1764000000004-n5p6q7",
      entries: [
        { char: "Edda", type: "need", entryId: "m-edda-1" },
        { char: "Cora", type: "fear", entryId: "m-cora-1" },
      ],
      linkType: "complement",
      name: "",
      notes: "",
      isWritten: false,
    },
  ],
  focusItems: [
    {
      id: "fr-1764000000001-a1b2c3",
      groupId: "grp-1",
      focalChar: "Ada",
      focalType: "what",
      focalEntryId: "m-ada-1",
      responses: [
        { id: "fr-1764000000002-d4e5f6", char: "Bram", text: "A debt he never agreed to carry.", linkType: "clash" },
        { id: "fr-1764000000003-g7h8i9", char: "Cora", text: "The one steady thing on the island.", linkType: "complement" },
      ],
    },
  ],
};

const menuEvent = (driver, name) =>
  driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent(arguments[0]));`,
    name,
  );

async function clickButton(driver, scope, text) {
  const el = await waitFor(
    `“${text}”`,
    async () => (await driver.findElements(By.xpath(`${scope}//button[normalize-space(.)="${text}"]`)))[0],
  );
  await el.click();
}

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Lighthouse Year.qlmr");
  await hideCaret(driver);
  await menuEvent(driver, "host-cmm-matrix");
  await waitFor("the Matrix", async () => (await driver.findElements(By.css('.qm-cmm[data-view="matrix"]'))).length > 0);
  await clickButton(driver, "//*[contains(@class,'qm-cmm-grid')]", "To keep the light burning through the winter");
  await clickButton(driver, "//*[contains(@class,'qm-cmm-grid')]", "To salvage the wreck before the storm");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "matrix.png"));

  await clickButton(driver, "//*[contains(@class,'qm-cmm-selection')]", "Clear");
  await clickButton(driver, "//*[contains(@class,'qm-cmm-side')]", "The sale2");
  await menuEvent(driver, "host-cmm-perceptions");
  await waitFor("Perceptions", async () => (await driver.findElements(By.css('.qm-cmm[data-view="focus"]'))).length > 0);
  const open = await waitFor(
    "a reaction",
    async () => (await driver.findElements(By.css('.qm-cmm-reactor[data-char="Bram"] button[title="Open this reaction"]')))[0],
  );
  await open.click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "perceptions.png"));

  for (const app of running.splice(0)) await app.quit();
  const spoken = await launchForPictures(running, dialogueProject(), "Dialogue.qlmr");
  await hideCaret(spoken.driver);
  await menuEvent(spoken.driver, "host-cmm-matrix");
  await waitFor("the Matrix", async () => (await spoken.driver.findElements(By.css('.qm-cmm[data-view="matrix"]'))).length > 0);
  await clickButton(spoken.driver, "//*[contains(@class,'qm-cmm-views')]", "Dialogue");
  await waitFor("the speakers", async () => (await spoken.driver.findElements(By.css(".qm-cmm-dialogue .qm-dl-speaker"))).length > 0);
  await pageAtRest(spoken.driver);
  console.log(await saveScreenshot(spoken.driver, "matrix-dialogue.png"));
} finally {
  for (const app of running) await app.quit();
}
