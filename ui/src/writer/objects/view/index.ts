export { ProseObjectsContext, useProseObjects } from "./useProseObjects";
