// Project Info's window, and its part of the application: the menu's Project Info.

import { requestProjectInfo } from "..";

export { PageProjectInfo, type ProjectInfoSession } from "./PageProjectInfo";

/** Project Info's part of the application. */
export const projectInfoFeature = {
  id: "projectinfo",
  menu: { projectInfo: requestProjectInfo },
};
