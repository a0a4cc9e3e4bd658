// The Templates panel as the docs show it: Story Structures with the preview
// of the Hero's Journey open beside its tile, in a 1500 × 940 window.
import { hoverTemplate, menuTemplates, templatesProject } from "../lib/templates.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest } from "../lib/wait.mjs";

const running = [];
try {
  const { driver } = await launchForPictures(running, templatesProject(), "The Lighthouse Year.qlmr", 3);
  await menuTemplates(driver, "host-tmpl-structures");
  await hoverTemplate(driver, "Hero's Journey (12 Stages)");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "templates.png"));
} finally {
  for (const app of running) await app.quit();
}
