export { DialogueReport } from "./DialogueReport";
