export { StoryHealthReport } from "./StoryHealthReport";
