// What the story days give other screens.

export { useDayLabelOf } from "./useDayLabelOf";
