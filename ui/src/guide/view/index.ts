export { GuideWindowPage } from "./GuideWindowPage";
