export {
  draftStages,
  firstWritingDay,
  folderLine,
  parseTarget,
  projectFacts,
  projectName,
  threadCounts,
  type BoardRowFacts,
  type DraftStages,
  type ProjectFacts,
} from "./projectFacts";
export { onProjectInfoRequest, requestProjectInfo } from "./projectInfoRequests";
