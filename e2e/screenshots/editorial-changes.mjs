// The editorial changes of a Word copy as a writer sees them: a short novel
// sent with Compile for Review, edited in LibreOffice with tracking on, then brought back with File ▸ Import Revisions from Word….
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { mainWindow } from "../lib/keys.mjs";
import { chooseInOpenDialog } from "../lib/openDialog.mjs";
import { compileForReview, editInLibreOffice, menuChoice, reviewProject } from "../lib/reviewCopy.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "7d3e4f5a-6b7c-4d8e-9f0a-1b2c3d4e5f61";
const project = reviewProject(BOARD_ID, "Harbour Lights", [
  {
    title: "Arrival",
    note:
      "<p>The ferry came in late, and the quay lamps were already lit. Mara stood at the rail with her bag between her feet and watched the town come closer.</p>" +
      "<p>Nobody was waiting for her. She had written to nobody, and that had been <em>the whole point</em> of coming back in winter.</p>",
  },
  { title: "The harbour office", note: "<p>The harbour master kept his door open even in the cold, as if he expected someone.</p>" },
  { title: "Departure", note: "<p>They left at dawn with the gulls behind them.</p>" },
]);

const running = [];
try {
  const { dirs, driver, path } = await launchForPictures(running, project, "Harbour Lights.qlmr");
  const wid = (await mainWindow(dirs)).id;
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  const sent = join(dirs.home, "Harbour Lights.docx");
  await compileForReview(driver, wid, path, sent);
  const edited = join(dirs.home, "Harbour Lights edited.docx");
  editInLibreOffice(sent, edited, "Ann Editor", [
    { after: "The ferry came in late", insert: " and slowly" },
    { delete: " with her bag between her feet" },
    { after: "the whole point", insert: " of it all" },
    { after: "as if he expected someone", insert: " from the sea" },
  ]);
  await menuChoice(driver, "host-file-import-word");
  await chooseInOpenDialog(wid, edited);
  await waitFor("the editorial changes", async () => (await driver.findElements(By.css(".qm-edchanges"))).length === 1);
  await pageAtRest(driver);
  await sleep(400);
  await saveScreenshot(driver, "editorial-changes.png");
} finally {
  for (const app of running) await app.quit();
}
