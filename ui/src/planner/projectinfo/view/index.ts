// Project Info's window, and its part of the application: the menu's Project Info.

import { requestProjectInfo } from "..";

export { PageProjectInfo, type ProjectInfoSession } from "./PageProjectInfo";
export { dayText } from "./StandsTab";

/** Project Info's part of the application. */
export const projectInfoFeature = {
  id: "projectinfo",
  menu: { projectInfo: requestProjectInfo },
};
