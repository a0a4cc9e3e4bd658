// Creating a project from the New Project dialog's choice: the boards built
// from the starter go to the session (after its unsaved-changes question),
// and a chosen script paper becomes the settings' default.

import type { NewProjectContent } from "../../project/session";
import { updateSettings } from "../../settings";
import { createProjectFromStarter, type StarterOptions, type StarterTemplate } from "./model";
import { findStructureSheet } from "./sheetSource";

/** What a new project needs of the session. */
export interface NewProjectTarget {
  newProject(content?: NewProjectContent): Promise<void>;
}

/** Builds the starter's boards and opens them as the new project. */
export async function startNewProject(
  session: NewProjectTarget,
  starter: StarterTemplate,
  options: StarterOptions,
  storePaper: (paper: StarterOptions["scriptPaper"]) => unknown = (scriptPaper) =>
    updateSettings((s) => ({ ...s, docView: { ...s.docView, scriptPaper } })),
): Promise<void> {
  if (options.writingStyle === "script") storePaper(options.scriptPaper);
  const project = createProjectFromStarter(starter, options, findStructureSheet);
  const values: Record<string, unknown> = {};
  if (project.trackWritingRecord) values.trackWritingRecord = true;
  await session.newProject({ boards: project.boards, chapterActMap: project.chapterActMap, values });
}
