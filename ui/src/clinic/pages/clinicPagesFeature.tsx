// The Clinic's, the Index's, the study deck's and the Story Dazed's pages in
// the main window, as the shell lists them.

import { stageOfSlug } from "../model";
import { ClinicPage } from "./ClinicPage";
import { DazedHomePage } from "./DazedHomePage";
import { IndexPage } from "./IndexPage";
import { LifecycleRedirect } from "./LifecycleRedirect";
import { StagePage } from "./StagePage";
import { StudyDeckPage } from "./StudyDeckPage";

const isStagePath = (p: string) => /^\/quillmere\/[^/]+$/.test(p) && stageOfSlug(p.split("/")[2]) !== null;

/** The record of these pages for the shell's list of features. */
export const clinicPagesFeature = {
  id: "clinic-pages",
  pages: [
    { id: "clinic", matches: (p: string) => p === "/clinic", component: ClinicPage },
    { id: "archive", matches: (p: string) => p === "/archive", component: IndexPage },
    { id: "discover", matches: (p: string) => p === "/discover", component: StudyDeckPage },
    { id: "dazed", matches: (p: string) => p === "/quillmere", component: DazedHomePage },
    { id: "stage", matches: isStagePath, component: StagePage },
    { id: "lifecycle", matches: (p: string) => p === "/lifecycle" || p.startsWith("/lifecycle/"), component: LifecycleRedirect },
  ],
} as const;
