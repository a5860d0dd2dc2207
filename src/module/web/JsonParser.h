#pragma once

/// The key names of the package-info reply. `STATUS`, `POPUP` and `MORE_APP::MAIN_IOS` name keys of other versions
/// of the reply, which the title screen does not read.
class JsonParser {
public:
    /// The switches.
    struct BASE {
        static constexpr char MAIN[] = "init";
        static constexpr char USE_YOUTUBE[] = "use_youtube";
        static constexpr char USE_MORE_APP[] = "use_more_app";
        static constexpr char USE_MULTI_LAN[] = "use_multi_lan";
        static constexpr char USE_POPUP[] = "use_popup";
    };

    /// The entry for the maker's other apps. Its picture's address is `APP_IMG_URL` followed by `APP_IMG_NAME`.
    struct MORE_APP {
        static constexpr char MAIN[] = "moreApp";
        static constexpr char MAIN_IOS[] = "moreAppIOS";
        static constexpr char APP_ID[] = "package_name";
        static constexpr char APP_NAME[] = "name";
        static constexpr char APP_IMG_URL[] = "img_url";
        static constexpr char APP_IMG_NAME[] = "img_name";
    };

    /// The video entries.
    struct YOUTUBE {
        static constexpr char MAIN[] = "youtube";
        static constexpr char NAME[] = "name";
        static constexpr char LINK[] = "youtube_link";
        static constexpr char ORG_IMG_URL[] = "origin_img_url";
        static constexpr char USED_CUSTOM_IMG[] = "use_thumb";
        static constexpr char CUSTOM_IMG_URL[] = "img_url";
        static constexpr char CUSTOM_IMG_NAME[] = "img_name";
    };

    struct STATUS {
        static constexpr char MAIN[] = "init";
        static constexpr char TBL_KEY[] = "tbl_key";
        static constexpr char USE_YOUTUBE[] = "use_youtube";
        static constexpr char USE_MORE_APP[] = "use_more_app";
        static constexpr char USE_MULTI_LAN[] = "use_multi_lan";
        static constexpr char USE_POPUP[] = "use_popup";
    };

    struct POPUP {
        static constexpr char MAIN[] = "popup_list";
        static constexpr char APP_ID[] = "pack";
        static constexpr char APP_IMG_URL[] = "img_url";
        static constexpr char APP_IMG_KOR[] = "img_kor";
        static constexpr char APP_IMG_ENG[] = "img_eng";
        static constexpr char POPUP_PERIOD[] = "popup_period";
    };
};
