package com.halcyra.sdk.sdk_inter_layer.interfaces;

public interface SurveyInterface {
    interface SurveyInfoChanged {
        void onSuccess(String data);
    }

    interface Result {
        void onSuccess(String data);

        void onFail(String data);
    }
}
