export { catalogueRoute } from "./catalogueRoutes";
export { namesRoute } from "./namesAnswers";
export type { Route } from "./read";
