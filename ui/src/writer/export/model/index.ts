export { beatExportFileName, type BeatExportSuffix } from "./exportFileName";
export { beatMarkdown } from "./beatMarkdown";
export { beatWebPage, stackWebPage, noteAsPageHtml, type BeatDetails, type ExportedBeat } from "./beatWebPage";
