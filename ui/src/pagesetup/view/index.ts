export { UpdateBanner, type Props as UpdateBannerProps } from "./UpdateBanner";
